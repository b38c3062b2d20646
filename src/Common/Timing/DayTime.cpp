/*
 * Turns each weekly moment into its first date at or after the start and keeps the earliest.
 */
#include "Common/Timing/DayTime.h"

#include <algorithm>

#include "Common/Math/MathTools.h"
#include "Common/Timing/DateTimeExtension.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

Engine::DateTime DayTime::GetNextNearestDateTime(const Engine::DateTime& from, const std::vector<DayTime>& dayTimes) {
    if (dayTimes.empty()) throw Engine::OutOfRangeError("No next moment. Action: give at least one DayTime");

    constexpr int Week = 7;
    Engine::DateTime nearest = Engine::DateTime::MaxValue();
    for (const DayTime& dayTime : dayTimes) {
        // From Friday to Monday is -4, which wraps to 3 days ahead.
        const int daysAhead =
            MathTools::PositiveModulo(static_cast<int>(dayTime.Day) - static_cast<int>(from.DayOfWeek()), Week);
        const Engine::DateTime candidate = DateTimeExtension::WithTimeSpot(from.AddDays(daysAhead), dayTime.TimeSpot);
        // Only a moment of the same day can have passed: from Monday 10:00, Monday 08:00 moves on
        // 7 days.
        nearest = std::min(nearest, candidate < from ? candidate.AddDays(Week) : candidate);
    }
    return nearest;
}

}  // namespace Vellamir::Common
