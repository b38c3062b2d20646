/*
 * Checks how reward ids are read, how rewards are paid and shown, and how unlocked ids are stored.
 * RewardsManager is a shared instance, so a test installs the fake handler before it expects a
 * payment, then reads the order of events from the fake's paid list and open popups. Failures that
 * the managers swallow are counted in the log by a part of their text.
 */
#include <gmock/gmock.h>

#include "Common/Rewards/FakeRewardsHandler.h"
#include "Common/Rewards/UnlockablesManager.h"
#include "Common/Saves/SaveManager.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using testing::ElementsAre;
using Testing::FakeRewardsHandler;
using testing::IsEmpty;
using Testing::ThrowsWith;
using RewardsManagerTest = Testing::EngineTest;
using UnlockablesManagerTest = Testing::EngineTest;

TEST_F(RewardsManagerTest, ReadsIdsAndSkipsThoseThatAreNotRewards) {
    FakeRewardsHandler::Install();
    EXPECT_THAT(RewardsManager::Instance().ParseRewards(
                    {" 25_COIN ", "25_GEM", "-3_COIN", "FIVE_COIN", "99999999999_COIN", "autumn_SKIN"}),
                ElementsAre(Reward("COIN", 25), Reward("SKIN", "autumn")));
    // Four ids are dropped, but only three are counted here: -3 is read as a number and refused as
    // an amount, and two others cannot be parsed.
    EXPECT_EQ(log.Take("Invalid number of COIN: -3"), 1);
    EXPECT_EQ(log.Take("Failed to parse reward"), 2);
}

TEST_F(RewardsManagerTest, ARewardThatCannotBeGivenDoesNotCostTheOthers) {
    const std::vector<Reward> rewards{{"COIN", 1}, {"GEM", 2}, {"COIN", 3}};
    EXPECT_THAT(RewardsManager::Instance().GiveRewards(rewards, "early"), IsEmpty());
    EXPECT_EQ(log.Take("before it has been initialized"), 3);

    const auto& handler = FakeRewardsHandler::Install();
    EXPECT_THAT(RewardsManager::Instance().GiveRewards(rewards, "test"), ElementsAre(rewards[0], rewards[2]));
    EXPECT_THAT(handler.paid, ElementsAre("1_COIN for test", "3_COIN for test"));
    EXPECT_EQ(log.Take("Failed to give reward 2 GEM"), 1);
}

TEST_F(RewardsManagerTest, AClaimPaysEverythingFirstAndShowsOnePopupAtATime) {
    auto& handler = FakeRewardsHandler::Install();
    const auto claim = RewardsManager::Instance().ClaimThenDisplay({{"COIN", 1}, {"COIN", 2}}, "ads", "chest", true);
    EXPECT_THAT(handler.paid, ElementsAre("1_COIN for chest", "2_COIN for chest"));
    ASSERT_EQ(handler.popups.size(), 1U);
    // Completing the first popup opens the second within this same call. The deque keeps its
    // elements in place as it grows, so the source being completed stays valid.
    handler.popups[0].TrySetResult();
    ASSERT_EQ(handler.popups.size(), 2U);
    EXPECT_FALSE(claim.IsCompleted());
    handler.popups[1].TrySetResult();
    EXPECT_TRUE(claim.IsCompleted());
}

TEST_F(UnlockablesManagerTest, KeepsBothSetsAcrossRuns) {
    using namespace UnlockablesManager;
    EXPECT_THAT([] { IsUnlocked("a"); }, ThrowsWith("Cannot use IsUnlocked until"));
    Initialize();
    for (const char* id : {"b", "a", "c"}) {
        Unlock(id, "test");
        MarkUnlockAnimationAsPlayed(id);
    }
    Unlock("a", "test");
    EXPECT_EQ(log.Take("\"a\" is already unlocked"), 1);
    UndoUnlock("c");

    Restart();
    Initialize();
    // The ids come back in the order of unlocking, not sorted, and undoing "c" has removed it from
    // both sets.
    EXPECT_THAT(Unlocked(), ElementsAre("b", "a"));
    EXPECT_THAT(UnlockedAnimations(), ElementsAre("b", "a"));

    Clear();
    // Only the animations are broken, and the unlocked ids were just cleared, hence a single log
    // line.
    SaveManager::SetString(UNLOCKED_ANIMATIONS_KEY, "[broken");
    Restart();
    Initialize();
    EXPECT_EQ(log.Take("Failed to deserialize json"), 1);
    EXPECT_THAT(Unlocked(), IsEmpty());
    EXPECT_THAT(UnlockedAnimations(), IsEmpty());
}

}  // namespace
}  // namespace Vellamir::Common
