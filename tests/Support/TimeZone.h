#pragma once

#include <cstdlib>
#include <ctime>

namespace Vellamir::Testing {

/// Moves the process out of UTC for as long as it exists.
class TimeZone {
public:
    /// An hour ahead of UTC, and two from the last Sunday of March to the last of October.
    static constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    // The game reads the zone again only once a second, so it is read at once here.
    explicit TimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
};

}  // namespace Vellamir::Testing
