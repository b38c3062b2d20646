#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Json/JsonFwd.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Common {

/// A time of day, to the millisecond.
class TimeSpot {
public:
    TimeSpot() = default;
    /// Each value is clamped into its range.
    TimeSpot(int hour, int minute, int second = 0, int millisecond = 0);
    TimeSpot(const Engine::DateTime& dateTime) : TimeSpot(dateTime.TimeOfDay()) {}
    /// Whole days are dropped, and a negative duration is midnight.
    TimeSpot(Engine::TimeSpan time) : TimeSpot(time.Hours(), time.Minutes(), time.Seconds(), time.Milliseconds()) {}

    /// Both throw when there is none.
    static TimeSpot Min(const std::vector<TimeSpot>& timeSpots);
    static TimeSpot Max(const std::vector<TimeSpot>& timeSpots);

    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    int Millisecond() const { return millisecond_; }

    /// The time since midnight.
    operator Engine::TimeSpan() const { return {0, hour_, minute_, second_, millisecond_}; }

    /// "09:05:00.0000".
    std::string ToString() const;
    std::size_t GetHashCode() const;

    auto operator<=>(const TimeSpot&) const = default;

private:
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int millisecond_ = 0;
};

/// {"Hour":7,"Minute":0,"Second":0,"Millisecond":0}; what is left out is 0.
void to_json(Engine::Json& json, const TimeSpot& value);
void from_json(const Engine::Json& json, TimeSpot& value);

}  // namespace Vellamir::Common
