#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

#include "Engine/Tasks/Task.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Engine {

/// A worker's view of time and of the application's end.
class WorkClock {
public:
    /// Real time since now.
    explicit WorkClock(std::stop_token quit = {}) : quit_(std::move(quit)) {}
    /// Virtual time, which moves by `tick` at each `IsSpent`: the work done then depends on the seed alone.
    explicit WorkClock(Seconds tick) : tick_(tick) {}

    Seconds Elapsed() const;
    /// True once `budget` has passed or the application is quitting.
    bool IsSpent(Seconds budget);

private:
    std::stop_token quit_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    Seconds tick_{};
    Seconds virtualElapsed_{};
};

namespace Workers {

/// What one `WorkClock::IsSpent` costs under a virtual clock.
inline constexpr Seconds VirtualTick = std::chrono::milliseconds(10);

Task<> Run(std::function<void(WorkClock&)> work);
/// For the `Runtime`: completes the tasks of the workers that have ended.
void Collect();
/// For the `Runtime`: tells every worker to stop, and joins it.
void StopAll();

}  // namespace Workers

/// Runs `work(WorkClock&)` on a thread of its own and completes, with its result or error, on the main thread. It gets
/// values and returns values: it may touch nothing else but the log. Under a virtual clock it runs inline, and its task
/// completes after the virtual time it used.
template <class Work, class Result = std::invoke_result_t<Work&, WorkClock&>>
Task<Result> RunOnWorker(Work work) {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await Workers::Run([result, job = std::move(work)](WorkClock& clock) mutable { result->emplace(job(clock)); });
    co_return std::move(**result);
}

}  // namespace Vellamir::Engine
