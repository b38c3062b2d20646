#pragma once

#include <string>

#include "Common/Timing/Stopwatch.h"

namespace Vellamir::Common {

class IReadOnlyMetronome;
using MetronomeEventHandler = Engine::Event<IReadOnlyMetronome&>;

class IReadOnlyMetronome : public virtual IReadOnlyStopwatch {
public:
    /// The seconds between two ticks.
    virtual float TickFrequence() const = 0;
    virtual float TickRatioProgress() const = 0;
    virtual MetronomeEventHandler& OnTick() = 0;
};

/// Ticks on the first frame at or past its period, and plays on from 0.
class Metronome final : public Stopwatch, public IReadOnlyMetronome {
public:
    /// The period is only checked before its first frame.
    explicit Metronome(float tickFrequence = 0) : tickFrequence_(tickFrequence) {}

    /// On a new object, not yet playing.
    static Metronome& CreateInstance(float tickFrequence, bool dontDestroyOnLoad, std::string name = {});

    float TickFrequence() const override { return tickFrequence_; }
    /// Throws unless it is above 0.
    void SetTickFrequence(float tickFrequence, bool conserveTickRatioProgress);
    float TickRatioProgress() const override { return ElapsedSeconds() / tickFrequence_; }
    void SetTickRatioProgress(double ratio) { SetElapsedSeconds(ratio * tickFrequence_); }
    MetronomeEventHandler& OnTick() override { return tick_; }

private:
    void OnStarted() override;
    void OnRemoved() override;

    void TickIfDue();

    float tickFrequence_;
    MetronomeEventHandler tick_;
};

}  // namespace Vellamir::Common
