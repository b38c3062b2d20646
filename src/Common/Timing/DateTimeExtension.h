#pragma once

#include "Common/Timing/TimeSpot.h"
#include "Engine/Time/DateTime.h"

/// Copies with one part replaced; the kind or the offset is kept.
namespace Vellamir::Common::DateTimeExtension {

Engine::DateTime WithTimeSpot(const Engine::DateTime& dateTime, TimeSpot timeSpot);

/// Throws when that year has no such date.
Engine::DateTime WithYear(const Engine::DateTime& dateTime, int year);
Engine::DateTimeOffset WithYear(const Engine::DateTimeOffset& dateTime, int year);

}  // namespace Vellamir::Common::DateTimeExtension
