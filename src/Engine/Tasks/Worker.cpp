/*
 * Gives every piece of work its own thread and turns the end of that thread into a completed task.
 * `Run` stores a job and hands out its task; the thread writes only the job's error and then its
 * flag; `Collect` later joins finished threads and completes their tasks on the thread that calls
 * it. Under a virtual clock no job is stored: the work ends within the call, and its task waits
 * out the virtual time.
 */
#include "Engine/Tasks/Worker.h"

#include <atomic>
#include <list>
#include <thread>

#include "Engine/Core/PerRun.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::Engine {
namespace {

struct Job {
    CompletionSource<> source;
    std::exception_ptr error;
    std::atomic<bool> done = false;
    std::jthread thread;  // last, so that it is joined first
};

// A list, because each running thread holds a reference to its job, which must not move when
// others come or go.
struct State {
    std::list<Job> jobs;
};

std::exception_ptr Attempt(const std::function<void(WorkClock&)>& work, WorkClock& clock) {
    try {
        work(clock);
        return {};
    } catch (...) {
        return std::current_exception();
    }
}

Task<> RunInline(std::function<void(WorkClock&)> work) {
    WorkClock clock(Workers::VirtualTick);
    std::exception_ptr error;
    // On a thread all the same, so that the processor time of a frame never includes a worker's.
    std::thread([&] { error = Attempt(work, clock); }).join();
    co_await Delay(clock.Elapsed());
    if (error) std::rethrow_exception(error);
}

}  // namespace

Seconds WorkClock::Elapsed() const {
    return tick_ > Seconds::zero() ? virtualElapsed_ : Seconds(std::chrono::steady_clock::now() - start_);
}

// With a tick of 10 ms and a budget of 25 ms it answers false at 0, 10 and 20, then true at 30.
bool WorkClock::IsSpent(Seconds budget) {
    if (quit_.stop_requested() || Elapsed() >= budget) return true;
    virtualElapsed_ += tick_;
    return false;
}

Task<> Workers::Run(std::function<void(WorkClock&)> work) {
    if (Service<Clock>().IsVirtual()) return RunInline(std::move(work));

    Job& job = PerRun<State>().jobs.emplace_back();
    job.thread = std::jthread([&job, run = std::move(work)](std::stop_token quit) {
        WorkClock clock(std::move(quit));
        job.error = Attempt(run, clock);
        // Set last: once `Collect` sees it, `error` is complete and may be read.
        job.done = true;
    });
    return job.source.GetTask();
}

void Workers::Collect() {
    auto& jobs = PerRun<State>().jobs;
    for (auto job = jobs.begin(); job != jobs.end();) {
        if (!job->done) {
            ++job;
            continue;
        }
        job->thread.join();
        if (job->error) {
            job->source.TrySetError(job->error);
        } else {
            job->source.TrySetResult();
        }
        job = jobs.erase(job);
    }
}

void Workers::StopAll() {
    auto& jobs = PerRun<State>().jobs;
    // Ask all of them first, so that they wind down together; `clear` then joins them one by one.
    for (Job& job : jobs) job.thread.request_stop();
    jobs.clear();
}

}  // namespace Vellamir::Engine
