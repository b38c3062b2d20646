#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Common/Timing/TimeSpot.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::Common {

/// A moment of the week.
struct DayTime {
    Engine::DayOfWeek Day = Engine::DayOfWeek::Sunday;
    Common::TimeSpot TimeSpot;

    /// The first of the moments at or after `from`, in its kind. Throws when there is none.
    static Engine::DateTime GetNextNearestDateTime(const Engine::DateTime& from, const std::vector<DayTime>& dayTimes);

    /// "Monday 08:00:00.0000".
    std::string ToString() const { return Engine::ToString(Day) + " " + TimeSpot.ToString(); }
    std::size_t GetHashCode() const { return TimeSpot.GetHashCode() * 7 + static_cast<std::size_t>(Day); }

    bool operator==(const DayTime&) const = default;
};

}  // namespace Vellamir::Common
