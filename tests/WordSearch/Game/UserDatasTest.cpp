/*
 * Checks how player progress is read from and written to the save store: levels, unlocked modes,
 * boards in progress, theme scores and first-time states. Several tests write raw keys through
 * SaveManager and read them back through UserDatas, which ties the accessors to the stored format.
 * Others go through UserDatas alone and restart the engine to see what was really written.
 */
#include "Common/Saves/SaveManager.h"
#include "WordSearch/Datas/BoardState.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch::UserDatas {
namespace {

using Common::SaveManager;
using enum GameModesFTUEState;
using UserDatasTest = Testing::GameDataTest;

// The literals are the stored keys themselves, in their uneven spelling. Changing one in UserDatas
// would cut players off from their saved progress.
TEST_F(UserDatasTest, ReadsTheKeysThatExistingSavesHold) {
    SaveManager::SetInt("level", 12);
    for (const char* key : {"boosterTutoFAN", "DAILYCHALLENGE_MODE_UNLOCKED", "THEMES_MODE_PLAYED", "TutoCompleted"}) {
        SaveManager::SetBool(key, true);
    }
    SaveManager::SetString("boardGenius", R"({"_id":"fruit_Genius"})");
    SaveManager::SetString("PurchasedThemes", R"(["gems"])");

    // The stored level is the one being played, so 12 means 11 completed.
    EXPECT_EQ(NbCompletedBoards(), 11);
    EXPECT_TRUE(TutoIsCompleted());
    EXPECT_TRUE(IsBoosterTutoCompleted(BoosterType::FAN));
    EXPECT_FALSE(IsBoosterTutoCompleted(BoosterType::HINT));
    EXPECT_TRUE(IsLevelModeUnlocked(LevelMode::Challenge));
    EXPECT_TRUE(IsGameModePlayed(LevelMode::Themes));
    EXPECT_EQ(GetBoardState(LevelMode::Genius)->ID(), "fruit_Genius");
    EXPECT_THAT(PurchasedThemes(), testing::ElementsAre("gems"));
}

TEST_F(UserDatasTest, TheLegacyBoardIsHandedToTheAdventureOnce) {
    SaveManager::SetString("levelBoard", BoardState("Level 4").ToJson());
    // Asking for another mode must not use up the legacy board. The first Adventure request takes
    // it out of the store, so the caller has to save it again with SetBoardState or it is lost.
    EXPECT_FALSE(TryGetLevelBoardState(LevelMode::Themes));
    const auto state = TryGetLevelBoardState(LevelMode::Adventure);
    ASSERT_TRUE(state);
    EXPECT_FALSE(TryGetLevelBoardState(LevelMode::Adventure));

    SetBoardState(LevelMode::Adventure, state);
    EXPECT_EQ(GetBoardState(LevelMode::Adventure)->ID(), "Level 4");
    SetBoardState(LevelMode::Adventure, nullptr);
    EXPECT_FALSE(GetBoardState(LevelMode::Adventure));
}

TEST_F(UserDatasTest, FirstTimeStatesAreDerivedOnceFromWhatWasPlayed) {
    SetIsFirstDaily(false);
    // A score of 0 still counts as a played theme, but an Easy board says nothing about Genius.
    SaveThemeBoardScore("fruit_Easy", 0);
    EXPECT_EQ(std::tuple(DailyFTUEState(), ThemesFTUEState(), GeniusFTUEState()), std::tuple(DONE, DONE, TODO));

    SaveThemeBoardScore("fruit_Genius", 70);
    EXPECT_EQ(GeniusFTUEState(), TODO);
    SetGeniusFTUEState(UNKNOWN);
    EXPECT_EQ(GeniusFTUEState(), DONE);
}

TEST_F(UserDatasTest, ThemeScoresReachTheDiskAtOnce) {
    const Engine::DateTime start = Engine::DateTime::Now();
    SaveThemeBoardScore("fruit_Genius", 70);
    clock->Advance(std::chrono::hours(1));
    SaveThemeBoardScore("fruit_Genius", 30);
    // The restart below proves something only if nothing is still waiting to be written, hence the
    // assertion.
    ASSERT_FALSE(SaveManager::IsDirty());

    Restart();
    const ThemeSave save = ThemesSave().at("fruit_Genius");
    // Exact equality works because the test clock moves only when advanced. The second, lower
    // score changes updatedAt and the count, but neither createdAt nor the best score.
    EXPECT_EQ(save.createdAt, start);
    EXPECT_EQ(save.updatedAt, start.AddHours(1));
    EXPECT_EQ(GetThemeBestScore("fruit_Genius"), 70);
    EXPECT_EQ(GetThemeBoardCompletionCount("fruit_Genius"), 2);
    EXPECT_EQ(GetThemeBoardCompletionCount("farm_Genius"), 0);
}

TEST_F(UserDatasTest, DamagedRecordsReadAsEmpty) {
    SaveManager::SetString("Themes", R"({"fruit_Easy":{"scores":[]},"farm_Easy":{"scores":null}})");
    EXPECT_EQ(GetThemeBoardBestScore("fruit_Easy") + GetThemeBoardBestScore("farm_Easy"), 0);

    SaveManager::SetString("Themes", "{broken");
    EXPECT_EQ(ThemesFTUEState(), TODO);
    EXPECT_EQ(log.Take("Fail to deserialize json"), 1);

    // Valid JSON of the wrong type is logged as an exception, and the mode then reads as having no
    // board.
    SaveManager::SetString("boardThemes", R"({"_foundWordIndexes":"all"})");
    EXPECT_FALSE(GetBoardState(LevelMode::Themes));
    EXPECT_EQ(log.Take(Engine::LogLevel::Exception, ""), 1);
}

}  // namespace
}  // namespace Vellamir::WordSearch::UserDatas
