/*
 * Drives playables, timers, metronomes and delayed calls through simulated frames and checks when
 * their events fire. Play, Pause and Reset change a shared playable state, and listeners record
 * each change. RunFor moves time forward, so waits end only as the test runs frames. Durations are
 * set a little before or after the expected moment, which allows for the length of a frame.
 */
#include <gmock/gmock.h>

#include "Common/AsyncTools/MethodTools.h"
#include "Common/Timing/APlayableAsyncComponent.h"
#include "Common/Timing/Metronome.h"
#include "Common/Timing/Timer.h"
#include "Engine/Core/Error.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using enum PlayableState;
using testing::ElementsAre;
using TimerTest = Testing::EngineTest;

// Writes its hooks into one trace, which the listener shares, so the order of hooks and state
// changes can be compared.
struct Tape final : APlayable {
    void Initialize() override { trace += "init "; }
    void OnPlay() override { SetState(Playing); }
    void OnReset() override { trace += "reset "; }

    std::string trace;
};

struct Film final : APlayableAsyncComponent {
    Engine::Task<> FirstPlayOrRestartInitialize() override {
        ++loads;
        // The one-second load keeps the first Play unfinished while the second one arrives.
        return Engine::WaitSeconds(1);
    }

    int loads = 0;
};

TEST(PlayableTest, InitialisesOnLeavingNoneAndReportsEachChangeOnce) {
    Tape tape;
    tape.StateUpdated().Subscribe(
        [&](IPlayable& sender) { tape.trace += std::to_string(static_cast<int>(sender.State())) + " "; });
    // A Reset before the first Play leaves no trace, as the state is still None.
    tape.Reset();
    EXPECT_TRUE(tape.Play());
    EXPECT_FALSE(tape.Play());
    // The state passes through None, so Initialize runs again before Paused is reported.
    tape.ResetAndPause();
    EXPECT_EQ(tape.trace, "init 1 reset 0 init 2 ");
}

TEST_F(TimerTest, AsyncCallersShareOneInitialisation) {
    auto& film = Engine::SceneObject::Create("Film").Add<Film>();
    std::vector<PlayableState> states;
    film.StateUpdated().Subscribe([&] { states.push_back(film.State()); });

    const auto first = film.Play();
    EXPECT_TRUE(Await(film.Play()));
    EXPECT_TRUE(first.Result());
    // The second Play joined the load in progress. The later ResetAndPause goes back to None and
    // loads again.
    EXPECT_EQ(film.loads, 1);
    Await(film.ResetAndPause());
    EXPECT_EQ(film.loads, 2);
    EXPECT_THAT(states, ElementsAre(Playing, None, Paused));
}

TEST_F(TimerTest, EndsOnceAndAgainAfterBeingWoundBack) {
    Timer& timer = Timer::CreateInstance(2.5F, true);
    EXPECT_EQ(timer.Owner().Name(), "Timer_2.5s");
    int ends = 0;
    timer.OnEnded().Subscribe([&] { ++ends; });

    for (const int round : {1, 2}) {
        // Winding back to 0 lets the end event fire again in the second round.
        timer.SetElapsedSeconds(0);
        timer.Play();
        RunFor(2.4);
        EXPECT_EQ(ends, round - 1);
        // This runs past 2.5 seconds, yet the end is reported once and the remaining time stays at
        // 0.
        RunFor(1);
        EXPECT_EQ(ends, round);
        EXPECT_TRUE(timer.IsEnded() && timer.IsStopped());
        EXPECT_EQ(timer.RemainingSeconds(), 0);
    }
    timer.Reset();
    EXPECT_FALSE(timer.IsEnded());
    EXPECT_THROW(timer.SetInitialRemainingSeconds(0), Engine::OutOfRangeError);
    EXPECT_EQ(timer.RemainingSeconds(), 2.5F);
}

TEST_F(TimerTest, StillCountsFramesAfterAWeek) {
    // At 604800 seconds neighbouring floats are 0.0625 apart, so adding a frame shorter than half
    // of that to a float total would change nothing.
    constexpr float Week = 7 * 24 * 3600;
    Timer& timer = Timer::CreateInstance(Week, false);
    timer.Play();
    timer.SetRemainingSeconds(2);
    RunFor(1.9);
    EXPECT_FALSE(timer.IsEnded());
    RunFor(0.2);
    EXPECT_TRUE(timer.IsEnded());
}

TEST_F(TimerTest, RealTimeIgnoresTheScaleButNotItsOwnPauses) {
    Stopwatch& game = Stopwatch::CreateInstance(false);
    Stopwatch& real = Stopwatch::CreateInstance(false);
    game.playOnStart = real.playOnStart = real.useUnscaledDeltaTime = true;
    Engine::Time::SetScale(0.5F);
    RunFor(2);
    real.Pause();
    RunFor(2);
    real.Play();
    // The step after resuming shows that the two paused seconds are not added late. Four seconds
    // at half speed and two unpaused real seconds both come to 2.
    Step();
    EXPECT_NEAR(game.ElapsedSeconds(), 2, 0.05);
    EXPECT_NEAR(real.ElapsedSeconds(), 2, 0.05);
}

TEST_F(TimerTest, AMetronomeTicksFromZeroAndCanKeepItsPhase) {
    Metronome& metronome = Metronome::CreateInstance(1, false);
    std::vector<float> ticks;
    metronome.OnTick().Subscribe([&](IReadOnlyMetronome& sender) { ticks.push_back(sender.ElapsedSeconds()); });
    metronome.Play();
    RunFor(2.5);
    // Ticks come after 1 and 2 seconds, not on Play, and the elapsed time is already back at 0
    // when the listener runs.
    EXPECT_THAT(ticks, ElementsAre(0, 0));

    metronome.Pause();
    // True keeps the share of the interval already passed: about 0.5 of 1 second becomes 1 of 2.
    metronome.SetTickFrequence(2, true);
    EXPECT_NEAR(metronome.ElapsedSeconds(), 1, 0.1);
    // Full progress ticks at once, without a frame, and the paused metronome is playing again.
    metronome.SetTickRatioProgress(1);
    EXPECT_EQ(ticks.size(), 3U);
    EXPECT_TRUE(metronome.IsPlaying());
}

TEST_F(TimerTest, DelayedActionsFollowTheirKindOfTime) {
    std::string calls;
    // With game time stopped the first delay cannot end, while the real-time one does.
    Engine::Time::SetScale(0);
    Timer::DelayThenPerform(1, [&] { calls += " game"; }, false);
    Timer::DelayThenPerform(1, [&] { calls += " real"; }, true);
    Timer::DelayThenPerform(0, [&] { calls += "now"; }, false);
    EXPECT_EQ(log.Take("delay less or equal to 0"), 1);
    RunFor(2);
    EXPECT_EQ(calls, "now real");
}

TEST_F(TimerTest, ADebouncedActionRunsOnceWithTheLastArgument) {
    std::vector<int> calls;
    const auto debounced = MethodTools::Debounce<int>([&](int value) { calls.push_back(value); }, 300);
    // The calls are 0.2 seconds apart, less than the 300 milliseconds of quiet needed, so each one
    // restarts the wait.
    for (const int value : {1, 2, 3}) {
        debounced(value);
        RunFor(0.2);
    }
    EXPECT_TRUE(calls.empty());
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre(3));
}

}  // namespace
}  // namespace Vellamir::Common
