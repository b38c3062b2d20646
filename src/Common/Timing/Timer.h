#pragma once

#include <functional>
#include <string>

#include "Common/Timing/Stopwatch.h"

namespace Vellamir::Common {

class IReadOnlyTimer;
using TimerEventHandler = Engine::Event<IReadOnlyTimer&>;

class IReadOnlyTimer : public virtual IReadOnlyStopwatch {
public:
    virtual float InitialRemainingSeconds() const = 0;
    /// Never below 0.
    virtual float RemainingSeconds() const = 0;
    /// Above 1 once the end has been passed.
    virtual float RatioProgress() const = 0;
    /// Only `Reset` clears it.
    virtual bool IsEnded() const = 0;
    /// From its first frame on, raised by every change of the elapsed time to its length or beyond.
    virtual TimerEventHandler& OnEnded() = 0;
};

/// A countdown, which pauses itself at its end.
class Timer final : public Stopwatch, public IReadOnlyTimer {
public:
    /// The length is only checked before its first frame.
    explicit Timer(float remainingSeconds = 0) : initialRemainingSeconds_(remainingSeconds) {}

    /// On a new object, not yet playing.
    static Timer& CreateInstance(float remainingSeconds, bool dontDestroyOnLoad, std::string name = {});

    /// The call outlives scenes and objects: capture handles, not pointers. Without a delay it warns and calls at once.
    static void DelayThenPerform(float delay, std::function<void()> actionToPerform, bool ignoreTimeScale = false);

    float InitialRemainingSeconds() const override { return initialRemainingSeconds_; }
    /// Throws unless it is above 0.
    void SetInitialRemainingSeconds(float seconds);
    float RemainingSeconds() const override;
    void SetRemainingSeconds(double seconds) { SetElapsedSeconds(initialRemainingSeconds_ - seconds); }
    float RatioProgress() const override { return ElapsedSeconds() / initialRemainingSeconds_; }
    void SetRatioProgress(double ratio) { SetElapsedSeconds(ratio * initialRemainingSeconds_); }
    bool IsEnded() const override { return isEnded_; }
    TimerEventHandler& OnEnded() override { return ended_; }

private:
    void OnReset() override;
    void OnStarted() override;
    void OnRemoved() override;

    void EndIfDue();

    float initialRemainingSeconds_;
    bool isEnded_ = false;
    TimerEventHandler ended_;
};

}  // namespace Vellamir::Common
