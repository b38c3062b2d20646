/*
 * Provides waits on the clock, on scaled and unscaled game time, and at the end of the frame. Each
 * kind has its own list, as due times on different time lines cannot be compared. Adding a wait
 * returns the task of a completion source; the matching `Waits` call finishes those that are due,
 * which resumes their coroutines inside that call.
 */
#include "Engine/Tasks/Waits.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

/// Waits that are measured on one time line.
class WaitList {
public:
    // By default a wait lasts at least until the next frame, even with a due time already past.
    Task<> Add(double due, CancellationToken token = {}, std::uint64_t notBeforeFrame = Time::FrameCount() + 1) {
        // The upper bound places a wait behind others due at the same time, so they resume in the
        // order they were added.
        const auto later = std::ranges::upper_bound(waits_, due, {}, &Wait::due);
        return waits_.insert(later, {due, notBeforeFrame, std::move(token), {}})->source.GetTask();
    }

    void Resume(double now) {
        // Sums of frame lengths fall a hair short of the round numbers they stand for.
        constexpr double Tolerance = 1e-6;
        // Finishing a wait runs coroutines that may add new ones, so `waits_` must not be under
        // iteration then. The copies also keep the sources alive; losing the last one would
        // abandon the task.
        std::vector<Wait> ended;
        std::erase_if(waits_, [&](const Wait& wait) {
            if (Time::FrameCount() < wait.notBeforeFrame) return false;
            // With 1.0 due and 0.9999999 now, the gap of 1e-7 is within the tolerance and the wait
            // ends. A cancelled wait ends whatever its due time.
            if (wait.due > now + Tolerance && !wait.token.stop_requested()) return false;
            ended.push_back(wait);
            return true;
        });
        for (const Wait& wait : ended) {
            // Read again here, so a cancellation by a coroutine resumed earlier in this loop still
            // counts.
            if (wait.token.stop_requested()) {
                wait.source.TrySetError(std::make_exception_ptr(CancelledError()));
            } else {
                wait.source.TrySetResult();
            }
        }
    }

    std::optional<double> Remaining(double now) const {
        if (waits_.empty()) return std::nullopt;
        return std::max(waits_.front().due - now, 0.0);
    }

private:
    struct Wait {
        double due;
        std::uint64_t notBeforeFrame;
        CancellationToken token;
        CompletionSource<> source;
    };

    std::vector<Wait> waits_;  // earliest first
};

struct State {
    WaitList onClock;
    WaitList scaled;
    WaitList unscaled;
    WaitList endOfFrame;
};

double ClockNow() {
    return Service<Clock>().Elapsed().count();
}

}  // namespace

Task<> Delay(Seconds time, CancellationToken token) {
    return PerRun<State>().onClock.Add(ClockNow() + time.count(), std::move(token));
}

Task<> WaitSeconds(float seconds) {
    return PerRun<State>().scaled.Add(Time::SinceStart() + seconds);
}

Task<> WaitUnscaledSeconds(float seconds) {
    return PerRun<State>().unscaled.Add(Time::UnscaledSinceStart() + seconds);
}

Task<> NextFrame() {
    // Due at once, and held back by the frame number alone.
    return WaitUnscaledSeconds(0);
}

Task<> EndOfFrame() {
    // Passes the current frame, so the wait can end in the frame that began it.
    return PerRun<State>().endOfFrame.Add(0, {}, Time::FrameCount());
}

// Tests the condition before the first delay, so one that already holds completes without waiting.
// Cancellation surfaces as the error of the awaited delay.
Task<> PollUntil(std::function<bool()> condition, Seconds interval, CancellationToken token) {
    while (!condition()) co_await Delay(interval, token);
}

void Waits::ResumeDelays() {
    PerRun<State>().onClock.Resume(ClockNow());
}

void Waits::ResumeFrameWaits() {
    PerRun<State>().unscaled.Resume(Time::UnscaledSinceStart());
    PerRun<State>().scaled.Resume(Time::SinceStart());
}

void Waits::ResumeEndOfFrame() {
    PerRun<State>().endOfFrame.Resume(0);
}

std::optional<Seconds> Waits::UntilNext() {
    const State& waits = PerRun<State>();
    std::optional<Seconds> earliest;
    const auto consider = [&](std::optional<double> remaining, double speed = 1) {
        // While scaled time stands still its waits come no nearer, and the division below would be
        // by zero.
        if (!remaining || speed <= 0) return;
        // Converts to real time: 3 scaled seconds left at speed 0.5 take 6.
        const Seconds time(*remaining / speed);
        earliest = std::min(earliest.value_or(time), time);
    };
    consider(waits.onClock.Remaining(ClockNow()));
    consider(waits.scaled.Remaining(Time::SinceStart()), Time::Scale());
    consider(waits.unscaled.Remaining(Time::UnscaledSinceStart()));
    consider(waits.endOfFrame.Remaining(0));
    return earliest;
}

}  // namespace Vellamir::Engine
