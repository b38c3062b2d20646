#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/Clock.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// In English.
std::string ToString(DayOfWeek day);

/// What a calendar and a wall clock read, from the year 1 to 9999, and whose clock it is. Whatever falls outside, or
/// is no date, throws `OutOfRangeError`.
///
/// Comparison and arithmetic work on the reading and ignore the kind: convert first when kinds differ, and work in UTC
/// for the real time across a change to or from daylight saving.
class DateTime {
public:
    /// `MinValue()`.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Ticks of 100 ns since 0001-01-01.
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUtcTime(UtcTime time);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    /// From the run's `Clock`; `Now` and `Today` are local.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::TicksPerDay); }
    /// The midnight that starts its day, in the same kind.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading under another kind.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(ticks_, kind); }
    /// The same moment in the system's time zone, or in UTC; an unspecified kind is taken as the other one. Both stop
    /// at the ends of the calendar. A local hour that daylight saving repeats converts back to the moment it came from.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    UtcTime ToUtcTime() const;
    /// How far the reading is ahead of UTC; an unspecified kind is taken as local.
    TimeSpan UtcOffset() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

    /// "2024-03-05 08:00:00".
    std::string ToString() const;
    /// `pattern` holds runs of y, M, d, H, h, m, s, f, F (f without trailing zeros), t and z, and K ("Z", the local
    /// offset or nothing, by kind), as in "yyyy-MM-ddTHH:mm:ss.fffK"; a backslash or quotes make text literal. "o" is
    /// the full ISO 8601 form and "s" the same to the second, without a zone.
    std::string ToString(std::string_view pattern) const;

    /// Reads ISO 8601 (a date, then optionally "T" or a blank, a time and a zone), also with the date as MM/dd/yyyy,
    /// and the dates of HTTP ("Tue, 05 Mar 2024 08:00:00 GMT"). "Z" and "GMT" give UTC, an offset gives that moment in
    /// local time, and no zone an unspecified kind.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws `FormatError`.
    static DateTime Parse(std::string_view text);

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    DateTime operator+(TimeSpan time) const;
    DateTime operator-(TimeSpan time) const { return *this + -time; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan time) { return *this = *this + time; }
    DateTime& operator-=(TimeSpan time) { return *this = *this - time; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    /// Of a local reading that occurs twice, this is the first.
    bool isFirstOfTwo_ = false;
};

/// A reading together with its distance from UTC.
struct DateTimeOffset {
    DateTime dateTime;
    TimeSpan offset;

    DateTime UtcDateTime() const { return (dateTime - offset).WithKind(DateTimeKind::Utc); }
};

}  // namespace Vellamir::Engine
