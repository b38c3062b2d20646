#pragma once

#include <algorithm>
#include <string>

#include "Common/Timing/TimeSpot.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Math.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common {

/// The times between two ends, which are included and may come in either order. It never wraps past midnight.
template <class Time>
struct TimeRange {
    Time Start;
    Time End;

    Time Min() const { return std::min(Start, End); }
    Time Max() const { return std::max(Start, End); }
    bool Contains(const Time& value) const { return Min() <= value && value <= Max(); }

    /// In whole seconds; the ends' fractions are dropped.
    Time Random() const {
        const auto seconds = [](Engine::TimeSpan time) { return Engine::ToInt(time.TotalSeconds()); };
        const int drawn = Engine::Random::Shared().Range(seconds(Min()), Engine::SaturatingAdd(seconds(Max()), 1));
        return Engine::TimeSpan::FromSeconds(drawn);
    }

    std::string ToString() const { return Start.ToString() + "-" + End.ToString(); }

    bool operator==(const TimeRange&) const = default;
    friend bool operator<(const Time& value, const TimeRange& range) { return value < range.Min(); }
    friend bool operator<=(const Time& value, const TimeRange& range) { return value <= range.Min(); }
    friend bool operator>(const Time& value, const TimeRange& range) { return value > range.Max(); }
    friend bool operator>=(const Time& value, const TimeRange& range) { return value >= range.Max(); }
};

using TimeSpotRange = TimeRange<TimeSpot>;
using TimeSpanRange = TimeRange<Engine::TimeSpan>;

}  // namespace Vellamir::Common
