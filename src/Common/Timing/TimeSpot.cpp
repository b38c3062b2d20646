#include "Common/Timing/TimeSpot.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

const std::vector<TimeSpot>& NotEmpty(const std::vector<TimeSpot>& timeSpots) {
    if (!timeSpots.empty()) return timeSpots;
    throw Engine::ArgumentError(
        "Cannot iterate on a empty array. Action: ensure you give a non-null and non-empty array");
}

}  // namespace

TimeSpot::TimeSpot(int hour, int minute, int second, int millisecond)
    : hour_(std::clamp(hour, 0, 23)),
      minute_(std::clamp(minute, 0, 59)),
      second_(std::clamp(second, 0, 59)),
      millisecond_(std::clamp(millisecond, 0, 999)) {}

TimeSpot TimeSpot::Min(const std::vector<TimeSpot>& timeSpots) {
    return std::ranges::min(NotEmpty(timeSpots));
}

TimeSpot TimeSpot::Max(const std::vector<TimeSpot>& timeSpots) {
    return std::ranges::max(NotEmpty(timeSpots));
}

std::string TimeSpot::ToString() const {
    return fmt::format("{:02}:{:02}:{:02}.{:04}", hour_, minute_, second_, millisecond_);
}

std::size_t TimeSpot::GetHashCode() const {
    return static_cast<std::size_t>(Engine::TimeSpan(*this).TotalMilliseconds());
}

}  // namespace Vellamir::Common
