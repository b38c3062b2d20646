#pragma once

#include <functional>

#include "Engine/Time/DateTime.h"

/// The current time of the game's timed features: the device's local time, unless replaced.
namespace Vellamir::Common::DateTimeNowProvider {

Engine::DateTime GetNow();
/// Throws, and keeps the old clock, when `getNow` is empty.
void SetGetNow(std::function<Engine::DateTime()> getNow);

}  // namespace Vellamir::Common::DateTimeNowProvider
