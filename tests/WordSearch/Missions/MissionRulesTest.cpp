/*
 * Tests how much a word or a finished board advances each type of mission, then checks the shipped
 * missions against those rules. The last test loads the real configuration and follows each
 * mission from its type to a rule, and from its reward to a sprite and a picture on disk. A
 * mission that could never progress, or whose reward has no picture, therefore fails here with its
 * id.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Missions/MissionConfig.h"
#include "Common/Rewards/RewardsManager.h"
#include "Support/EngineTest.h"
#include "WordSearch/Missions/MissionRules.h"
#include "WordSearch/Missions/MissionType.h"
#include "WordSearch/Reward/WordSearchRewardsManagerHandler.h"

namespace Vellamir::WordSearch::MissionRules {
namespace {

using namespace MissionType;
using enum Difficulty;
using ShippedMissionsTest = Testing::EngineTest;

TEST(MissionRulesTest, WordsCountByTheirLettersAndKind) {
    struct Case {
        std::string_view type;
        const char* word;
        int progress;
        WordType kind = WordType::Normal;
    };
    // Y counts as a vowel and case is ignored: SYSTEM has the vowels Y and E and the consonants S,
    // S, T and M. Length is in letters, not bytes, so NIÑO has 4 although its UTF-8 form takes 5.
    // Secret and mystery words are hidden ones; a star is not.
    for (const Case& each : std::initializer_list<Case>{{FindXWords, "CAT", 1, WordType::NonListed},
                                                        {FindXVoyels, "SYSTEM", 2},
                                                        {FindXConsonants, "system", 4},
                                                        {FindXHiddenWords, "CAT", 1, WordType::Secret},
                                                        {FindXHiddenWords, "CAT", 1, WordType::Mystery},
                                                        {FindXHiddenWords, "CAT", 0, WordType::Star},
                                                        {FindXWordsWith10characters, "STRAWBERRY", 1},
                                                        {FindXWordsWith4characters, "NIÑO", 1},
                                                        {FindXWordsWith4characters, "APPLE", 0},
                                                        {FindXWordsStartingWithS, "SWORD", 1},
                                                        {FindXWordsEndingInS, "SWORD", 0},
                                                        {FindXWordsEndingInS, "WORDS", 1},
                                                        {FinishXGames, "WORDS", 0}}) {
        EXPECT_EQ(ProgressForWord(each.type, {.word = each.word, .type = each.kind}), each.progress)
            << each.type << " " << each.word;
    }
}

TEST(MissionRulesTest, BoardsCountInTheirOwnModeOnly) {
    EXPECT_EQ(ProgressForBoard(FinishXDailyChallenges, {LevelMode::Challenge}), 1);
    EXPECT_EQ(ProgressForBoard(FinishXDailyChallenges, {LevelMode::Adventure}), 0);
    EXPECT_EQ(ProgressForBoard(FinishXThemesLevelsInHard, {LevelMode::Themes, Hard}), 1);
    EXPECT_EQ(ProgressForBoard(FinishXThemesLevelsInHard, {LevelMode::Themes, Medium}), 0);
    EXPECT_EQ(ProgressForBoard(FinishXThemesLevelsInHard, {LevelMode::Adventure, Hard}), 0);
    // Genius missions advance by the points scored, not by one per board.
    EXPECT_EQ(ProgressForBoard(ReachXPointsInGenius, {LevelMode::Genius, Easy, 700}), 700);
    EXPECT_EQ(ProgressForBoard(ReachXPointsInGenius, {LevelMode::Themes, Easy, 700}), 0);
}

/// Whether any word, board or booster advances it.
bool CanAdvance(std::string_view type) {
    int progress = 0;
    // Words of one repeated letter are enough to reach the word rules: A brings vowels, B
    // consonants, S both starts and ends with S, the lengths 3 to 12 cover the rules on length,
    // and the secret type covers hidden words.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (std::size_t length = 3; length <= 12; ++length) {
            progress += ProgressForWord(type, {.word = std::string(length, letter), .type = WordType::Secret});
        }
    }
    // The score of 1 lets a rule that counts points show progress too.
    for (const LevelMode mode : {LevelMode::Challenge, LevelMode::Themes, LevelMode::Genius}) {
        for (const Difficulty difficulty : {Easy, Medium, Hard})
            progress += ProgressForBoard(type, {mode, difficulty, 1});
    }
    // These types advance by neither a word nor a board, so they are accepted by name. A new
    // mission type of that kind has to be added here, or the shipped missions that use it will
    // fail.
    return progress > 0 || type == UseXHints || type == UseXFans || type == PlayForXMinutes ||
           type == PlayTheGameForXConsecutiveDays;
}

TEST_F(ShippedMissionsTest, EveryOneHasARuleAndARewardWithAPicture) {
    auto& rewards = Common::RewardsManager::Instance();
    // The handler supplies the game's own rewards, so it is registered before any reward is
    // parsed.
    rewards.Initialize(std::make_shared<WordSearchRewardsManagerHandler>());
    const auto file = Await(Common::LocalConfigManager::GetLocalConfig("missionsConfig.json"));
    const auto missions = Engine::FromJson<std::vector<Common::MissionConfig>>(file.content.value());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(missions.empty());

    for (const Common::MissionConfig& mission : missions) {
        // Names the table and the mission id in each failure of this round, since the expectations
        // alone would not tell which mission is wrong.
        SCOPED_TRACE("assets/missions.csv, mission " + std::to_string(mission.id));
        EXPECT_TRUE(mission.IsValid());
        EXPECT_TRUE(CanAdvance(mission.type)) << "nothing advances " << mission.type;
        const auto parsed = rewards.ParseRewards({mission.reward});
        // Stops the test here because parsed[0] is read next.
        ASSERT_EQ(parsed.size(), 1U) << mission.reward;
        // at() throws if the atlas lacks the sprite, so a missing entry fails the test before the
        // file is looked for.
        const std::string picture = WordSearchRewardsManagerHandler::Atlas().at(parsed[0].SpriteName()).Name();
        EXPECT_TRUE(std::filesystem::exists(info.dataFolder / "art" / (picture + ".svg"))) << picture;
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch::MissionRules
