/*
 * Turns the stopwatch into a countdown. Once started, it compares each update of the elapsed time
 * with the length, and at the end pauses, marks itself ended and raises its event. The remaining
 * time is computed from the elapsed time, not stored. DelayThenPerform stands apart: it schedules
 * a tween call and creates no Timer.
 */
#include "Common/Timing/Timer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common {
namespace {

// Ties delayed calls to the run instead of to a scene object.
struct DelayedCallOwner : Engine::Lifetime {};

}  // namespace

Timer& Timer::CreateInstance(float remainingSeconds, bool dontDestroyOnLoad, std::string name) {
    if (name.empty()) name = fmt::format("Timer_{}s", remainingSeconds);
    return CreateObject(dontDestroyOnLoad, std::move(name)).Add<Timer>(remainingSeconds);
}

void Timer::DelayThenPerform(float delay, std::function<void()> actionToPerform, bool ignoreTimeScale) {
    if (delay <= 0) {
        Log::Warning("You use DelayThenPerform with delay less or equal to 0, calling the action directly.");
        actionToPerform();
        return;
    }
    const auto call = Engine::Tween::DelayedCall(Engine::PerRun<DelayedCallOwner>(), delay, std::move(actionToPerform));
    if (ignoreTimeScale) call.SetUnscaled();
}

void Timer::SetInitialRemainingSeconds(float seconds) {
    // NaN fails this comparison and is refused too.
    if (!(seconds > 0)) throw Engine::OutOfRangeError("InitialRemainingSeconds must be more than 0");
    initialRemainingSeconds_ = seconds;
}

float Timer::RemainingSeconds() const {
    // A frame can overshoot the end: 5.5 s elapsed of 5 s gives 0, not -0.5.
    return std::max(initialRemainingSeconds_ - ElapsedSeconds(), 0.0F);
}

void Timer::OnReset() {
    // The update this raises carries 0, which is below any valid length, so it does not end the
    // timer again.
    Stopwatch::OnReset();
    isEnded_ = false;
}

void Timer::OnStarted() {
    SetInitialRemainingSeconds(initialRemainingSeconds_);
    OnElapsedSecondsUpdated().Subscribe(this, &Timer::EndIfDue);
}

void Timer::OnRemoved() {
    Stopwatch::OnRemoved();
    ended_.Clear();
}

void Timer::EndIfDue() {
    if (ElapsedSeconds() < initialRemainingSeconds_) return;
    // Pausing and marking come before the event, so a listener that restarts the timer is not
    // undone afterwards.
    Pause();
    isEnded_ = true;
    ended_.Raise(*this);
}

}  // namespace Vellamir::Common
