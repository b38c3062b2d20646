/*
 * Holds a time of day as four clamped fields. Comparing them from hour down to millisecond gives
 * their order within the day, which Min and Max rely on. JSON passes through a plain struct, and
 * reading ends in the clamping constructor, so stored values out of range are clamped too.
 */
#include "Common/Timing/TimeSpot.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {
namespace {

// The defaults serve for keys that the JSON leaves out.
struct TimeSpotFields {
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    JSON_FIELDS(TimeSpotFields, Hour, Minute, Second, Millisecond)
};

// Must come before the search, since std::ranges::min and max are undefined for an empty range.
void ThrowIfEmpty(const std::vector<TimeSpot>& timeSpots) {
    if (!timeSpots.empty()) return;
    throw Engine::ArgumentError(
        "Cannot iterate on a empty array. Action: ensure you give a non-null and non-empty array");
}

}  // namespace

// Excess does not carry over: 9:75 becomes 9:59, and 24:00 becomes 23:00.
TimeSpot::TimeSpot(int hour, int minute, int second, int millisecond)
    : hour_(std::clamp(hour, 0, 23)),
      minute_(std::clamp(minute, 0, 59)),
      second_(std::clamp(second, 0, 59)),
      millisecond_(std::clamp(millisecond, 0, 999)) {}

TimeSpot TimeSpot::Min(const std::vector<TimeSpot>& timeSpots) {
    ThrowIfEmpty(timeSpots);
    return std::ranges::min(timeSpots);
}

TimeSpot TimeSpot::Max(const std::vector<TimeSpot>& timeSpots) {
    ThrowIfEmpty(timeSpots);
    return std::ranges::max(timeSpots);
}

std::string TimeSpot::ToString() const {
    return fmt::format("{:02}:{:02}:{:02}.{:04}", hour_, minute_, second_, millisecond_);
}

std::size_t TimeSpot::GetHashCode() const {
    // Milliseconds since midnight, so different times give different values: 00:01:00 and 5 ms is
    // 60005.
    return static_cast<std::size_t>(Engine::TimeSpan(*this).TotalMilliseconds());
}

void to_json(Engine::Json& json, const TimeSpot& value) {
    json = TimeSpotFields{value.Hour(), value.Minute(), value.Second(), value.Millisecond()};
}

void from_json(const Engine::Json& json, TimeSpot& value) {
    const auto fields = json.get<TimeSpotFields>();
    value = {fields.Hour, fields.Minute, fields.Second, fields.Millisecond};
}

}  // namespace Vellamir::Common
