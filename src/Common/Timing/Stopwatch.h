#pragma once

#include <string>

#include "Common/Timing/APlayableComponent.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Common {

class IReadOnlyStopwatch;
using StopwatchEventHandler = Engine::Event<IReadOnlyStopwatch&>;

class IReadOnlyStopwatch {
public:
    virtual ~IReadOnlyStopwatch() = default;

    virtual float ElapsedSeconds() const = 0;
    /// Raised by every counted frame and every write, also of the same value.
    virtual StopwatchEventHandler& OnElapsedSecondsUpdated() = 0;
};

/// Counts the frames' time while it is playing.
class Stopwatch : public APlayableComponent, public virtual IReadOnlyStopwatch {
public:
    /// Count real time, which also passes while the application is paused, instead of game time.
    bool useUnscaledDeltaTime = false;
    /// Of no effect on a `Timer` or a `Metronome`.
    bool playOnStart = false;

    /// On a new object, not yet playing.
    static Stopwatch& CreateInstance(bool dontDestroyOnLoad, std::string name = {});

    float ElapsedSeconds() const override { return static_cast<float>(elapsedSeconds_); }
    void SetElapsedSeconds(double seconds);
    StopwatchEventHandler& OnElapsedSecondsUpdated() override { return elapsedSecondsUpdated_; }

protected:
    static Engine::SceneObject& CreateObject(bool dontDestroyOnLoad, std::string name);

    void Initialize() override {}
    void OnPlay() override;
    void OnReset() override;

    void OnActivated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnRemoved() override;

private:
    /// Real time since the last call.
    Engine::Seconds Lap();

    // A float sum of frame times runs most of an hour late over a day.
    double elapsedSeconds_ = 0;
    Engine::Seconds lapStart_{};
    StopwatchEventHandler elapsedSecondsUpdated_;
};

}  // namespace Vellamir::Common
