/*
 * Exercises the board-based fallbacks, the JSON record of settings and the loading of the settings
 * asset. The fixture adds the game's resources and nothing more, so a test writes the record it
 * needs through Config() before it asks for a value.
 */
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch {
namespace {

using GameSettingsTest = Testing::GameDataTest;

TEST_F(GameSettingsTest, FallbacksFollowTheBoardWithinTheirRanges) {
    for (const auto& [nWord, seconds] : {std::pair{3, 60.0F}, {7, 180.0F}, {12, 300.0F}}) {
        EXPECT_FLOAT_EQ(GameSettings::GetTimeLimitedGlobalFallback(nWord), seconds);
    }
    for (const auto& [side, seconds] : {std::pair{4, 20.0}, {10, 49.47}, {12, 60.0}}) {
        EXPECT_NEAR(GameSettings::GetTimeLimitedWordFallback({side, side}), seconds, 0.01);
    }
    EXPECT_EQ(GameSettings::GetNWordFallback({9, 10}), 10);
    EXPECT_EQ(GameSettings::GetNWordFallback({10, 11}), 10);
}

TEST_F(GameSettingsTest, TheConfiguredRecordIsReadAnewEachTime) {
    Config().gameSettings = R"({"HintCost":35})";
    EXPECT_EQ(GameSettings::HintCost(), 35);
    EXPECT_EQ(GameSettings::FanCost(), 0);

    // Text that does not parse reads as zero, like the absent FanCost above, but also leaves one
    // error in the log.
    Config().gameSettings = "{broken";
    EXPECT_EQ(GameSettings::HintCost(), 0);
    EXPECT_EQ(log.Take(Engine::LogLevel::Error, ""), 1);
}

TEST_F(GameSettingsTest, InitializeFailsWithoutTheAsset) {
    EXPECT_TRUE(GameSettings::Initialize().IsCompleted());
    // Restart drops the asset that the fixture's constructor added.
    Restart();
    EXPECT_THAT([] { GameSettings::Initialize(); }, FailsWith("GameSettings::Initialize: GameSettings is null"));
}

}  // namespace
}  // namespace Vellamir::WordSearch
