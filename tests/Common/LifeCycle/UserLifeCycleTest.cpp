/*
 * Checks how a player's launch, day and game counts build up across restarts, and how such counts
 * compare with a target. The manager must be initialized before the current life cycle is read,
 * and again after each restart, which is what adds a launch. The comparisons need no manager,
 * since they work on plain values.
 */
#include <gmock/gmock.h>

#include "Common/LifeCycle/CurrentUserLifeCycleManager.h"
#include "Common/LifeCycle/UserLifeCycleTarget.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common::CurrentUserLifeCycleManager {
namespace {

using namespace std::chrono_literals;
using UserLifeCycleTest = Testing::EngineTest;

TEST_F(UserLifeCycleTest, CountsLaunchesDaysAndGames) {
    EXPECT_THAT(GetCurrent, Testing::ThrowsWith("Cannot call until initialization"));
    Initialize();
    AddEndedGameCount("Adventure", 1);
    AddEndedGameCount("Themes", 3);
    // The jump of three games is logged once as suspected cheating and stays out of the session
    // count of 1, yet the total after the restart is 1 + 3 = 4.
    EXPECT_EQ(log.Take("Detect cheat usage"), 1);
    EXPECT_EQ(GetCurrent().GlobalEndedGameCountInSession(), 1);

    Restart();
    IncrementPlayTimeTodayOnGameEnded(90);
    Initialize();
    EXPECT_EQ(GetCurrent().appLaunchCount, 2);
    EXPECT_EQ(GetCurrent().playedDayCount, 1);
    EXPECT_EQ(GetCurrent().GlobalEndedGameCount(), 4);
    EXPECT_EQ(GetCurrent().GlobalEndedGameCountInSession(), 0);
    EXPECT_EQ(GetCurrentPlayedDayData().nGameToday, 2);
    EXPECT_FLOAT_EQ(GetCurrentPlayedDayData().playTimeInMinutesToday, 1.5F);

    clock->Advance(16h + 1min);
    Restart();
    Initialize();
    EXPECT_EQ(GetCurrent().playedDayCount, 2);
    EXPECT_EQ(GetCurrentPlayedDayData().nGameToday, 0);
}

TEST_F(UserLifeCycleTest, AFailingCatchUpGivesANewPlayer) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    Initialize([]() -> UserLifeCycle { throw Engine::Error("No past"); });
    EXPECT_EQ(log.Take("Fail to get userLifeCycle from catch-up function"), 1);
    EXPECT_EQ(GetCurrent().appLaunchCount, 1);
    EXPECT_EQ(GetCurrent().firstPlayedDateTime, Engine::DateTime::Now());
}

TEST_F(UserLifeCycleTest, ATargetIsReachedWhenEveryCountIs) {
    UserLifeCycle life{.appLaunchCount = 3,
                       .gameTypesToEndedGameCounts = GameCounts{{"Adventure", 2}},
                       .gameTypesToEndedGameInSessionCounts = GameCounts()};
    const RemindMeLaterRules later{.additiveAppLaunch = 2, .additiveEndedGames = GameCounts{{"Genius", 1}}};
    // The sum asks for 3 + 2 = 5 launches, 2 Adventure games and 1 Genius game.
    const auto target = UserLifeCycleTarget::From(life) + UserLifeCycleTarget::From(later);
    EXPECT_TRUE(life <= target);
    life.appLaunchCount = 6;
    // Six launches pass the 5, but Genius is still at 0 of 1, so neither comparison holds. The
    // order is partial: one operator is not the negation of the other.
    EXPECT_FALSE(life <= target);
    EXPECT_FALSE(life >= target);
    life.gameTypesToEndedGameCounts->emplace("Genius", 1);
    EXPECT_TRUE(life >= target);
}

}  // namespace
}  // namespace Vellamir::Common::CurrentUserLifeCycleManager
