/*
 * Turns clock readings into frame lengths and running totals, all held in the State that PerRun
 * provides. BeginFrame measures from the last reading, and SkipTo moves that reading forward
 * without counting the time between.
 */
#include "Engine/Time/Time.h"

#include <algorithm>

#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine::Time {
namespace {

struct State {
    Seconds lastReading{};
    double delta = 0;
    double unscaledDelta = 0;
    double sinceStart = 0;
    double unscaledSinceStart = 0;
    std::uint64_t frameCount = 0;
    float scale = 1;
};

}  // namespace

float Delta() {
    return static_cast<float>(PerRun<State>().delta);
}
float UnscaledDelta() {
    return static_cast<float>(PerRun<State>().unscaledDelta);
}
double SinceStart() {
    return PerRun<State>().sinceStart;
}
double UnscaledSinceStart() {
    return PerRun<State>().unscaledSinceStart;
}
std::uint64_t FrameCount() {
    return PerRun<State>().frameCount;
}
float Scale() {
    return PerRun<State>().scale;
}
void SetScale(float scale) {
    PerRun<State>().scale = std::max(scale, 0.0F);
}

void BeginFrame(Seconds now) {
    State& time = PerRun<State>();
    // A clock that went back gives 0. A stall of 3 s counts as 0.25, or 0.125 at scale 0.5; the
    // rest is dropped, not carried over.
    time.unscaledDelta = std::clamp<double>((now - time.lastReading).count(), 0, MaxDelta);
    time.delta = time.unscaledDelta * time.scale;
    time.sinceStart += time.delta;
    time.unscaledSinceStart += time.unscaledDelta;
    time.lastReading = now;
    ++time.frameCount;
}

void SkipTo(Seconds now) {
    PerRun<State>().lastReading = now;
}

}  // namespace Vellamir::Engine::Time
