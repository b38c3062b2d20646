/*
 * Tests the level list from parsing to board generation, and the levels made up beyond its end.
 * Parsing numbers the entries, gives out the mission reward and starts generating the current
 * level; later requests share that work. Levels past the list draw on ThemesConfig, which has to
 * be initialized first. The last test links the rewards of the list to the unlocking of modes in
 * UserDatas.
 */
#include <set>

#include "WordSearch/Datas/Rewards/Reward.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/GameDataTest.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

class LevelConfigsManagerTest : public Testing::GameDataTest {
protected:
    static LevelConfigsManager& Levels() { return *LevelConfigsManager::Instance(); }

    static void LoadThreeLevels() {
        // Missions open at player level 3, so level 2, the one finished just before, rewards that
        // feature instead of its own COINS_5. Only the first entry has words, which makes level 2
        // the one whose generation fails.
        Config().missionsSettings = R"({"unlockedAtPlayerLevel":3})";
        Levels().ParseConfig({.name = "list", .content = R"([
            {"id": "mine", "title": "mine", "algoTimeoutInMilliseconds": 0, "size": "4x4", "words_en": ["cat"]},
            {"size": "4x4", "rewardID": "COINS_5"},
            {"rewardID": "mode_dailychallenge"}])"});
    }
};

TEST_F(LevelConfigsManagerTest, EveryCallerOfInitializeWaitsForTheList) {
    // The first task is deliberately not awaited: waiting for the second call alone must be enough
    // to complete both.
    const Engine::Task<> first = Levels().Initialize();
    Await(Levels().Initialize());
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(Levels().TryGetLevelConfig(100));
}

TEST_F(LevelConfigsManagerTest, NumbersTheListAndGivesTheMissionsTheirLevel) {
    LoadThreeLevels();
    const JSONBoardConfig& recipe = Levels().GetLevelConfig(1)->Recipe();
    // The position in the list decides index, id and title, so the "mine" values are overwritten,
    // and a timeout of 0 becomes 3000.
    EXPECT_EQ(
        std::tuple(recipe.index, recipe.id, recipe.title, recipe.configurationName, recipe.algoTimeoutInMilliseconds),
        std::tuple(1, "Level 1", "LEVEL 1", "list", 3000));
    EXPECT_FALSE(Levels().GetLevelConfig(1)->GetReward());
    EXPECT_EQ(Levels().GetLevelConfig(2)->GetReward()->Type(), RewardType::FEATURE);
    EXPECT_EQ(Levels().GetLevelConfig(2)->RewardProgressionType(), RewardProgressionType::Major);
    EXPECT_FALSE(Levels().TryGetLevelConfigWithReward(""));

    // The second entry has an unreadable size. The whole list is rejected and the three earlier
    // levels stay, so a failed parse never leaves a partial list.
    EXPECT_THROW(Levels().ParseConfig({.content = R"([{}, {"size": "?"}])"}), Engine::JsonError);
    EXPECT_EQ(Levels().AllLevelConfigs().size(), 3U);
}

TEST_F(LevelConfigsManagerTest, ALevelIsGeneratedOnceAndTheCurrentOneAhead) {
    LoadThreeLevels();
    // Loading alone has already started the current level, before any board is requested.
    EXPECT_EQ(log.Take("GenerateBoardAsync board Level 1 "), 1);
    const auto board = Await(Levels().GetLevelConfig(1)->GetBoardConfigAsync());
    EXPECT_EQ(Levels().GetLevelConfig(1)->GetBoardConfigAsync().Result(), board);

    // Both requests fail with the same error, yet the log below shows a single generation: a
    // failed result is kept and not tried again.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT([&] { Await(Levels().GetLevelConfig(2)->GetBoardConfigAsync()); }, FailsWith("Pas de moooots"));
    }
    EXPECT_EQ(log.Take("GenerateBoardAsync board"), 1);
}

TEST_F(LevelConfigsManagerTest, LevelsPastTheListAreMadeUpTheSameWayInEveryRun) {
    // Without themes GetLevelConfig throws, while TryGetLevelConfig returns nothing.
    EXPECT_THAT([] { Levels().GetLevelConfig(121); }, FailsWith("ThemesConfig not initialized"));
    EXPECT_FALSE(Levels().TryGetLevelConfig(121));

    // Looks the singletons up on each call, because the lambda runs again after the restart.
    const auto themesOfTenLevels = [this] {
        Await(ThemesConfig::Instance()->Initialize());
        std::vector<std::string> subtitles;
        for (int id = 121; id <= 130; ++id) subtitles.push_back(Levels().GetLevelConfig(id)->Recipe().Subtitle());
        return subtitles;
    };
    const auto themes = themesOfTenLevels();
    // Guards against a sequence that is repeatable only because it hardly varies.
    EXPECT_GT(std::set(themes.begin(), themes.end()).size(), 5U);

    const std::tuple<int, Difficulty, std::string, RewardProgressionType> cases[] = {
        {121, Difficulty::Medium, "COINS_10", RewardProgressionType::Normal},
        {124, Difficulty::Hard, "COINS_10", RewardProgressionType::Normal},
        {130, Difficulty::Easy, "COINS_100", RewardProgressionType::Major}};
    for (const auto& expected : cases) {
        const auto level = Levels().TryGetLevelConfig(std::get<0>(expected));
        EXPECT_EQ(std::tuple(level->ID(), level->Difficulty(), level->RewardID(), level->RewardProgressionType()),
                  expected);
    }

    Restart();
    AddGameResources();
    // Moves the shared generator on by one draw, so equal themes show that the made-up levels do
    // not depend on its state.
    Engine::Random::Shared().Next();
    EXPECT_EQ(themesOfTenLevels(), themes);
}

TEST_F(LevelConfigsManagerTest, AModeUnlocksForGoodAtTheLevelThatRewardsIt) {
    LoadThreeLevels();
    // The order matters: level 3 unlocks the mode, and going back to level 1 afterwards must not
    // lock it again.
    for (const auto& [level, unlocked] : {std::pair{2, false}, {3, true}, {1, true}}) {
        UserDatas::SetLevel(level);
        EXPECT_EQ(UserDatas::IsLevelModeUnlocked(LevelMode::Challenge), unlocked) << level;
    }

    // No entry of the list rewards Themes, so a fallback level is returned and the log asks for
    // the list to be updated.
    EXPECT_EQ(GameSettings::GetLevelModeUnlockLevel(LevelMode::Themes), 40);
    EXPECT_EQ(log.Take("update the levelconfig with the reward MODE_THEMES."), 1);
    EXPECT_THAT([] { GameSettings::GetLevelModeUnlockLevel(LevelMode::Adventure); },
                FailsWith("LevelMode Adventure not implemented"));
    EXPECT_EQ(log.Take("There is no Adventure reward"), 1);
}

}  // namespace
}  // namespace Vellamir::WordSearch
