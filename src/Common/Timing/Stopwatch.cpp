/*
 * Adds up time frame by frame while playing. Writes go through SetElapsedSeconds, whose event
 * drives the checks of Timer and Metronome. Real time is measured between calls of Lap, so playing
 * and activation call it too, to begin a new measurement.
 */
#include "Common/Timing/Stopwatch.h"

#include <utility>

#include "Engine/Core/PerRun.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {

Stopwatch& Stopwatch::CreateInstance(bool dontDestroyOnLoad, std::string name) {
    return CreateObject(dontDestroyOnLoad, name.empty() ? "Stopwatch" : std::move(name)).Add<Stopwatch>();
}

Engine::SceneObject& Stopwatch::CreateObject(bool dontDestroyOnLoad, std::string name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    if (dontDestroyOnLoad) object.KeepAcrossScenes();
    return object;
}

void Stopwatch::SetElapsedSeconds(double seconds) {
    elapsedSeconds_ = seconds;
    elapsedSecondsUpdated_.Raise(*this);
}

void Stopwatch::OnPlay() {
    // Without this, the first frame after a pause would count the whole pause in real-time mode.
    Lap();
}

void Stopwatch::OnReset() {
    SetElapsedSeconds(0);
}

void Stopwatch::OnActivated() {
    // Leaves out the real time spent inactive.
    Lap();
}

void Stopwatch::OnStarted() {
    if (playOnStart) Play();
}

void Stopwatch::OnFrame() {
    if (!IsPlaying()) return;
    // From the clock: frame time is capped and skips pauses, so a long countdown would fall behind the calendar.
    const double realTime = Lap().count();
    // The lap is taken in both modes, so a switch to real time counts from the last frame only.
    SetElapsedSeconds(elapsedSeconds_ + (useUnscaledDeltaTime ? realTime : Engine::Time::Delta()));
}

void Stopwatch::OnRemoved() {
    elapsedSecondsUpdated_.Clear();
}

Engine::Seconds Stopwatch::Lap() {
    const Engine::Seconds now = Engine::Service<Engine::Clock>().Elapsed();
    // The exchange stores the new start and returns the former one: from 10 s to 10.5 s gives 0.5
    // s.
    return now - std::exchange(lapStart_, now);
}

}  // namespace Vellamir::Common
