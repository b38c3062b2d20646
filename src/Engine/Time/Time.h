#pragma once

#include <cstdint>

#include "Engine/Time/Clock.h"

/// Frame time, in seconds. It stands still during a frame, and while the application is paused.
namespace Vellamir::Engine::Time {

/// No frame counts for longer, so a stall never eats a board's time.
inline constexpr float MaxDelta = 0.25F;

/// The length of this frame; it can be 0.
float Delta();
float UnscaledDelta();
/// The sum of all frames so far.
double SinceStart();
double UnscaledSinceStart();
std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);

/// For the `Runtime`: starts a frame at the clock's reading `now`.
void BeginFrame(Seconds now);
/// For the `Runtime`: the time up to `now` belongs to no frame.
void SkipTo(Seconds now);

}  // namespace Vellamir::Engine::Time
