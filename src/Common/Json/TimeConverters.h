#pragma once

#include "Common/Timing/DayTime.h"
#include "Common/Timing/TimeRange.h"
#include "Engine/Json/JsonFwd.h"

namespace Vellamir::Common {

/// "Monday 08:30:00". The day is read in any case, and the time in any standard form of a duration.
struct DayTimeConverter {
    static void to_json(Engine::Json& json, const DayTime& value);
    static void from_json(const Engine::Json& json, DayTime& value);
};

/// "08:00:00 - 20:00:00". A negative duration can be written, but not read back.
struct TimeRangeConverter {
    static void to_json(Engine::Json& json, const TimeSpotRange& value);
    static void to_json(Engine::Json& json, const TimeSpanRange& value);
    static void from_json(const Engine::Json& json, TimeSpotRange& value);
    static void from_json(const Engine::Json& json, TimeSpanRange& value);
};

}  // namespace Vellamir::Common

namespace Vellamir::Engine {

template <>
struct JsonConverter<Common::DayTime> : Common::DayTimeConverter {};
template <class Time>
struct JsonConverter<Common::TimeRange<Time>> : Common::TimeRangeConverter {};

}  // namespace Vellamir::Engine
