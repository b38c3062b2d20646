#include <thread>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/Worker.h"
#include "Engine/Time/Time.h"
#include "Support/EngineTest.h"

namespace Vellamir::Engine {
namespace {

using namespace std::chrono_literals;
using TaskTest = Testing::EngineTest;

Task<int> Doubled(Task<int> task) {
    co_return 2 * co_await task;
}

Task<> FailAfter(Seconds time, std::string message) {
    co_await Delay(time);
    throw Error(message);
}

Task<> Hold(Task<> task, std::shared_ptr<bool> resumed) {
    co_await task;
    *resumed = true;
}

TEST_F(TaskTest, EveryWaiterGetsTheFirstResult) {
    const CompletionSource<int> source;
    const auto first = Doubled(source.GetTask());
    const auto second = Doubled(Doubled(source.GetTask()));
    EXPECT_FALSE(first.IsCompleted());

    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
}

TEST_F(TaskTest, AMillionFinishedAwaitsDoNotGrowTheStack) {
    const auto sum = []() -> Task<int> {
        int total = 0;
        for (int i = 0; i < 1'000'000; ++i) total += co_await FromResult(1);
        co_return total;
    }();
    EXPECT_EQ(sum.Result(), 1'000'000);
}

TEST_F(TaskTest, OnlyErrorsThatNobodySawAreLogged) {
    FailAfter(1s, "unseen");
    CancellationSource cancellation;
    Delay(1h, cancellation.get_token());
    const auto cancelled = Delay(1h, cancellation.get_token());
    cancellation.request_stop();

    EXPECT_THROW(Await(FailAfter(2s, "seen")), Error);
    EXPECT_THROW(cancelled.Result(), CancelledError);
    EXPECT_EQ(log.Take("unseen"), 1);
}

TEST_F(TaskTest, WaitersOfATaskThatCannotFinishAreFreed) {
    const auto resumed = std::make_shared<bool>();
    {
        const CompletionSource<> source;
        Hold(Hold(source.GetTask(), resumed), resumed);
        EXPECT_GT(resumed.use_count(), 1);
    }
    Step();
    EXPECT_EQ(resumed.use_count(), 1);
    EXPECT_FALSE(*resumed);
}

TEST_F(TaskTest, ShutdownDropsPendingTasksWithoutResumingThem) {
    const auto resumed = std::make_shared<bool>();
    const CompletionSource<> outlivesTheRun;
    Hold(Delay(1s), resumed);
    Hold(outlivesTheRun.GetTask(), resumed);

    Restart();
    outlivesTheRun.TrySetResult();
    RunFor(2);
    EXPECT_EQ(resumed.use_count(), 1);
    EXPECT_FALSE(*resumed);
}

TEST_F(TaskTest, WhenAnyTakesTheFirstAndWhenAllWaitsForTheLast) {
    const std::vector tasks{Delay(3s), FailAfter(1s, "early"), Delay(2s)};
    const auto all = WhenAll(tasks);
    EXPECT_EQ(Await(WhenAny(tasks)), 1U);
    EXPECT_THROW(Await(all), Error);
    EXPECT_NEAR(clock->Elapsed().count(), 3, 0.02);
}

TEST_F(TaskTest, AStallCountsForDelaysButNotForFrameTime) {
    const auto delay = Delay(1min);
    const auto wait = WaitSeconds(1);
    clock->Advance(1h);
    Step();
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);
}

TEST_F(TaskTest, AVirtualWorkerTakesItsBudgetInVirtualTime) {
    const auto polls = RunOnWorker([](WorkClock& work) {
        int count = 0;
        while (!work.IsSpent(3s)) ++count;
        return count;
    });
    EXPECT_GT(Await(polls), 0);
    EXPECT_NEAR(clock->Elapsed().count(), 3, 0.05);
}

TEST_F(TaskTest, RealWorkersReportOnTheMainThreadAndStopAtShutdown) {
    runtime.emplace(info, std::make_shared<SystemClock>(), 1);
    const auto thread = RunOnWorker([](WorkClock&) { return std::this_thread::get_id(); });
    const auto endless = RunOnWorker([](WorkClock& work) {
        while (!work.IsSpent(24h)) std::this_thread::yield();
        return 0;
    });
    while (!thread.IsCompleted()) runtime->Step();
    EXPECT_NE(thread.Result(), std::this_thread::get_id());

    runtime.reset();
    EXPECT_FALSE(endless.IsCompleted());
}

}  // namespace
}  // namespace Vellamir::Engine
