/*
 * Turns reward ids into reward objects and checks their kind, amount, texts and effect when
 * claimed. An id is made of a kind and an amount or a name, and the shared builder keeps what it
 * has made, so asking again returns the same object. A well-formed id without an asset gives null,
 * whereas a malformed one throws, except through a board, which logs the failure and has no
 * reward. Claiming finally changes the user's data.
 */
#include "Engine/Text/Localization.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch {
namespace {

class RewardBuilderTest : public Testing::GameDataTest {
protected:
    static std::shared_ptr<Reward> Make(const std::string& id,
                                        RewardProgressionType progression = RewardProgressionType::Normal) {
        return RewardBuilder::Instance().CreateRewardFromID(id, progression);
    }
};

TEST_F(RewardBuilderTest, AnIdGivesItsKindAndTexts) {
    Engine::Localization::ImportCsv(
        "Key,English,French,Spanish,Portuguese\nHintDescription,a,,,\nFanDescription,b,,,\nNewBackground,c,,,\n"
        "DAILYCHALLENGERewardDescription,d,,,\nMISSIONSRewardDescription,e,,,\n");
    // A term that the table lacks reads as its own name.
    const std::tuple<std::string, RewardType, int, std::string, std::optional<std::string>> cases[] = {
        {"COINS_100", RewardType::COIN, 100, "COIN_PLURAL", std::nullopt},
        {"BONUS_HINT_2", RewardType::HINT, 2, "HINT_PLURAL", "a"},
        {"BONUS_FAN_1", RewardType::FAN, 1, "FAN", "b"},
        {"BG_ocean", RewardType::BACKGROUND, 1, "BACKGROUND", "c"},
        {"MODE_DAILYCHALLENGE", RewardType::MODE, 1, "MODE", "d"},
        {"FEATURE_Missions", RewardType::FEATURE, 1, "FEATURE", "e"}};
    for (const auto& expected : cases) {
        const std::string& id = std::get<0>(expected);
        const auto reward = Make(id);
        // The test must stop here on null, because the comparison below dereferences the reward.
        ASSERT_TRUE(reward) << id;
        EXPECT_EQ(
            std::tuple(id, reward->Type(), reward->amount, reward->AsLocalizedString(), reward->TryGetDescription()),
            expected);
    }
}

TEST_F(RewardBuilderTest, RewardsAndMissingAssetsAreCached) {
    const auto major = Make("COINS_100", RewardProgressionType::Major);
    // The cache goes by the id and ignores the progression: asking with Normal returns the object
    // made with Major.
    EXPECT_EQ(Make("COINS_100"), major);
    EXPECT_NE(Make("COINS_5")->image, major->image);

    EXPECT_FALSE(Make("MODE_CHESS"));
    // The second request is also null but adds no warning, so the failed lookup is remembered as
    // well.
    EXPECT_FALSE(Make("MODE_CHESS"));
    EXPECT_EQ(log.Take(Engine::LogLevel::Warning, "MODE_CHESS"), 1);
}

TEST_F(RewardBuilderTest, MalformedIdsFailAndLeaveABoardWithoutAReward) {
    EXPECT_THAT([] { Make("BONUS_FAN_x"); }, FailsWith(R"(Failed to parse amount from rewardID "BONUS_FAN_x")"));
    EXPECT_THAT([] { Make("_5"); }, FailsWith(R"(Failed to create reward from id "_5".)"));
    EXPECT_THROW(Make("COINS"), Engine::ArgumentError);

    BoardConfig::Builder builder({1, 1});
    // A board for which no reward was set returns null without a log entry. The single entry
    // counted at the end belongs to the bad id.
    EXPECT_FALSE(builder.Build()->GetReward());
    EXPECT_FALSE(builder.SetReward("STARS_5").Build()->GetReward());
    EXPECT_EQ(log.Take("Failed to create reward"), 1);
}

TEST_F(RewardBuilderTest, ClaimingFillsTheInventoryOrUnlocksTheMode) {
    Consumables::Initialize(GetConsumableType);
    Config().gameSettings = R"({"AdRewardMultiplier":3})";
    // The second argument asks for the multiplier: 20 coins times 3 make 60. The hints are claimed
    // without it and stay at 2.
    Make("COINS_20")->Claim("test", true);
    Make("BONUS_HINT_2")->Claim("test", false);
    // With the setting gone, the multiplier no longer applies, so 1 fan stays 1 even though it is
    // asked for.
    Config().gameSettings = "{}";
    Make("BONUS_FAN_1")->Claim("test", true);
    EXPECT_EQ(std::tuple(UserDatas::Coin(), UserDatas::Hint(), UserDatas::Fan()), std::tuple(60, 2, 1));

    Make("MODE_GENIUS")->Claim("test", false);
    EXPECT_TRUE(UserDatas::IsLevelModeUnlocked(LevelMode::Genius));
}

}  // namespace
}  // namespace Vellamir::WordSearch
