#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

#include "Engine/Tasks/Task.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Engine {

using CancellationSource = std::stop_source;
using CancellationToken = std::stop_token;

/// Waits on the clock, which also runs while the application is paused; resumes at the start of a later frame. Once
/// `token` is cancelled it fails with `CancelledError` instead, at the start of the next frame.
Task<> Delay(Seconds time, CancellationToken token = {});

/// Wait in frame time, and resume after the `OnFrame` calls of a later frame.
Task<> WaitSeconds(float seconds);
Task<> WaitUnscaledSeconds(float seconds);
Task<> NextFrame();
/// Resumes when this frame has been drawn.
Task<> EndOfFrame();

/// Asks `condition` now and then after every `interval`, until it holds.
Task<> PollUntil(std::function<bool()> condition, Seconds interval = std::chrono::milliseconds(300),
                 CancellationToken token = {});

/// For the `Runtime`, which resumes the waits at their places in a frame.
namespace Waits {

void ResumeDelays();
void ResumeFrameWaits();
void ResumeEndOfFrame();
/// How long until the earliest wait is due; nothing when there is none.
std::optional<Seconds> UntilNext();

}  // namespace Waits
}  // namespace Vellamir::Engine
