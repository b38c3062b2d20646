#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/Clock.h"

namespace Vellamir::Engine {

/// A signed duration, in ticks of 100 ns. Whatever would not fit throws `OutOfRangeError`.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The components, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    /// So that it can be handed to `Delay`.
    operator Engine::Seconds() const { return Engine::Seconds(TotalSeconds()); }

    /// The standard form, [-][d.]hh:mm:ss[.fffffff].
    std::string ToString() const;
    /// `pattern` holds runs of d, h, m, s and f, as in "hh\:mm\:ss"; a backslash or quotes make text literal, and "%"
    /// before a letter makes it a run of one ("%d"). It shows no sign. Empty or "c" is the standard form.
    std::string ToString(std::string_view pattern) const;

    /// Reads [-]d, [-][d.]hh:mm[:ss[.fffffff]] and [-]d:hh:mm:ss[.fffffff], with blanks around.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static TimeSpan Parse(std::string_view text);

    auto operator<=>(const TimeSpan&) const = default;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

}  // namespace Vellamir::Engine
