/*
 * Builds a repeating tick on the stopwatch: once started, it compares each update of the elapsed
 * time with the period, and on reaching it starts over and raises the tick.
 */
#include "Common/Timing/Metronome.h"

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

Metronome& Metronome::CreateInstance(float tickFrequence, bool dontDestroyOnLoad, std::string name) {
    if (name.empty()) name = fmt::format("Metronome_{}s", tickFrequence);
    return CreateObject(dontDestroyOnLoad, std::move(name)).Add<Metronome>(tickFrequence);
}

void Metronome::SetTickFrequence(float tickFrequence, bool conserveTickRatioProgress) {
    // Written this way round, the test refuses NaN too.
    if (!(tickFrequence > 0)) throw Engine::OutOfRangeError("tickFrequence must be more than 0");
    // Read before the period changes: 1 s of 4 s is 0.25, which becomes 2 s of 8 s.
    const float ratio = tickFrequence_ > 0 ? TickRatioProgress() : 0;
    tickFrequence_ = tickFrequence;
    if (conserveTickRatioProgress) SetTickRatioProgress(ratio);
}

void Metronome::OnStarted() {
    // Runs the check that the constructor leaves out.
    SetTickFrequence(tickFrequence_, false);
    OnElapsedSecondsUpdated().Subscribe(this, &Metronome::TickIfDue);
}

void Metronome::OnRemoved() {
    Stopwatch::OnRemoved();
    tick_.Clear();
}

void Metronome::TickIfDue() {
    if (ElapsedSeconds() < tickFrequence_) return;
    // Resetting updates the elapsed time to 0, so the nested call of this method returns at once.
    ResetAndPlay();
    tick_.Raise(*this);
}

}  // namespace Vellamir::Common
