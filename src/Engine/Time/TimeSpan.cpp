/*
 * Builds, combines, writes and reads durations held as a signed 64-bit count of ticks. Arithmetic
 * that would overflow throws OutOfRangeError instead of wrapping. TryParse turns that into an
 * empty result, and Parse turns an empty result into FormatError.
 */
#include "Engine/Time/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Time/TimeText.h"

namespace Vellamir::Engine {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw OutOfRangeError("The duration is too long");
}

TimeSpan Scaled(double amount, std::int64_t ticksEach) {
    const double ticks = std::round(amount * static_cast<double>(ticksEach));
    // The comparison is negated so that NaN throws too. 2^63 itself is already one too large for
    // the cast.
    if (!(std::abs(ticks) < 0x1p63)) ThrowTooLong();
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

// A lone number means days, "8:30" hours and minutes, and "1.08:30" puts days before the dot. A
// fourth part, as in "1:02:03:04", also makes the first one days.
TimeSpan ReadUnsigned(TimeText::Scanner& scan) {
    int days = 0;
    int hours = scan.Number(1, 8);
    const bool dotted = scan.Accept(".");
    // The first number was read as hours; the dot shows it to be days, and the next number takes
    // its place.
    if (dotted) days = std::exchange(hours, scan.Number(1, 2));
    if (!scan.Accept(":")) {
        scan.Require(!dotted);
        return {hours, 0, 0, 0};
    }

    int minutes = scan.Number(1, 2);
    int seconds = 0;
    std::int64_t fraction = 0;
    if (scan.Accept(":")) {
        seconds = scan.Number(1, 2);
        if (!dotted && scan.Accept(":")) {
            // Works from the inside out: the new number becomes the seconds, and each older value
            // moves up one unit, so 1, 2, 3 and then 4 end as 1 day, 2 hours, 3 minutes and 4
            // seconds.
            days = std::exchange(hours, std::exchange(minutes, std::exchange(seconds, scan.Number(1, 2))));
        }
        if (scan.Accept(".")) fraction = scan.FractionTicks();
    }
    scan.Require(hours < 24 && minutes < 60 && seconds < 60);
    return TimeSpan(days, hours, minutes, seconds) + TimeSpan::FromTicks(fraction);
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Widening the days first keeps the sum in 64 bits for any int arguments, so only the step to
    // ticks below can overflow.
    const std::int64_t total =
        (((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (__builtin_mul_overflow(total, TicksPerMillisecond, &ticks_)) ThrowTooLong();
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TicksPerDay);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The parameter is a copy, so it can take the sum and be returned.
    if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
    return other;
}

TimeSpan TimeSpan::operator*(double factor) const {
    return Scaled(factor, ticks_);
}

// The sign is written only here: minus 90 minutes gives "-01:30:00", but "hh:mm" as a pattern
// gives "01:30".
std::string TimeSpan::ToString() const {
    return fmt::format("{}{}{}{}", ticks_ < 0 ? "-" : "", Days() != 0 ? ToString("d.") : "", ToString("hh:mm:ss"),
                       ticks_ % TicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty() || pattern == "c") return ToString();
    return TimeText::Expand(pattern, "dhmsf", [this](std::string& text, char letter, std::size_t count) {
        const auto component = [&](int value) { text += TimeText::Padded(std::abs(value), count); };
        switch (letter) {
            case 'd': return component(Days());
            case 'h': return component(Hours());
            case 'm': return component(Minutes());
            case 's': return component(Seconds());
            default: text += TimeText::Fraction(ticks_, count);
        }
    });
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    try {
        TimeText::Scanner scan(text);
        const bool negative = scan.Accept("-");
        const TimeSpan time = ReadUnsigned(scan);
        if (!scan.Succeeded()) return std::nullopt;
        // The sign covers the whole duration, so it is applied after all the parts are joined.
        return negative ? -time : time;
    } catch (const OutOfRangeError&) {
        return std::nullopt;
    }
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatError(fmt::format("\"{}\" is not a duration", text));
}

}  // namespace Vellamir::Engine
