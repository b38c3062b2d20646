/*
 * Writes dates by pattern and reads them back from ISO, slashed and HTTP forms. For writing,
 * TimeText::Expand hands each run of a pattern letter to Field, which picks the text for it. For
 * reading, one Scanner passes through ReadDate, ReadTimeOfDay and ReadZone in the order of the
 * text, and TryParse asks only at the end whether it succeeded. Both directions share the name
 * tables.
 */
#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeText.h"

namespace Vellamir::Engine {
namespace {

using TimeText::Padded;
using TimeText::Scanner;

// The order must follow the DayOfWeek enum, whose values index this table. The first three letters
// must stay distinct, since reading compares only those.
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::size_t ShortName = 3;

// March gives "3", "03", "Mar" and "March" for counts of 1 to 4.
std::string NumberOrName(int number, std::string_view name, std::size_t count) {
    if (count < ShortName) return Padded(number, count);
    return std::string(count == ShortName ? name.substr(0, ShortName) : name);
}

// The sign is added here because a TimeSpan written by pattern leaves it out.
std::string Offset(TimeSpan offset, std::string_view pattern) {
    return (offset < TimeSpan::Zero() ? "-" : "+") + offset.ToString(pattern);
}

std::string Zone(const DateTime& time) {
    if (time.Kind() == DateTimeKind::Local) return Offset(time.UtcOffset(), "hh:mm");
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

std::string Field(const DateTime& time, char letter, std::size_t count) {
    switch (letter) {
        case 'y': return Padded(count <= 2 ? time.Year() % 100 : time.Year(), count);
        case 'M': return NumberOrName(time.Month(), MonthNames.at(time.Month() - 1), count);
        case 'd': return NumberOrName(time.Day(), ToString(time.DayOfWeek()), count);
        case 'H': return Padded(time.Hour(), count);
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return Padded((time.Hour() + 11) % 12 + 1, count);
        case 'm': return Padded(time.Minute(), count);
        case 's': return Padded(time.Second(), count);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
        case 'z': return Offset(time.UtcOffset(), count > 2 ? "hh:mm" : std::string(count, 'h'));
        case 'K': return Zone(time);
        default: return TimeText::Fraction(time.Ticks(), count);
    }
}

/// The position, from 1, of the short name that comes next; 0 when none does.
int AcceptName(Scanner& scan, std::span<const std::string_view> names) {
    // The search stops at the first name accepted, so no more than one is taken from the text. A
    // month of 0 is later refused by the DateTime constructor.
    const auto name = std::ranges::find_if(names, [&](auto full) { return scan.Accept(full.substr(0, ShortName)); });
    return name == names.end() ? 0 : static_cast<int>(name - names.begin()) + 1;
}

DateTime ReadDate(Scanner& scan) {
    // The day name only selects the HTTP form; it is not compared with the date that follows.
    if (AcceptName(scan, DayNames) != 0) {
        scan.Expect(", ");
        const int day = scan.Number(1, 2);
        scan.Expect(" ");
        const int month = AcceptName(scan, MonthNames);
        scan.Expect(" ");
        return {scan.Number(4, 4), month, day};
    }

    // The slashed form is tried on a copy, so that "2024-03-05" can still be read from its first
    // digit when no slash follows.
    Scanner slashed = scan;
    if (const int month = slashed.Number(1, 2); slashed.Accept("/")) {
        scan = slashed;
        const int day = scan.Number(1, 2);
        scan.Expect("/");
        return {scan.Number(4, 4), month, day};
    }

    const int year = scan.Number(4, 4);
    scan.Expect("-");
    const int month = scan.Number(1, 2);
    scan.Expect("-");
    return {year, month, scan.Number(1, 2)};
}

TimeSpan ReadTimeOfDay(Scanner& scan) {
    const int hour = scan.Number(1, 2);
    scan.Expect(":");
    const int minute = scan.Number(2, 2);
    const int second = scan.Accept(":") ? scan.Number(2, 2) : 0;
    const std::int64_t fraction = scan.Accept(".") ? scan.FractionTicks() : 0;
    // The check has to come before the TimeSpan is built, since that would carry 25 hours over
    // into the next day. A leap second, 60, is refused.
    scan.Require(hour < 24 && minute < 60 && second < 60);
    return TimeSpan(hour, minute, second) + TimeSpan::FromTicks(fraction);
}

DateTime ReadZone(Scanner& scan, DateTime reading) {
    scan.Accept(" ");
    if (scan.Accept("Z") || scan.Accept("GMT")) return reading.WithKind(DateTimeKind::Utc);
    const bool west = scan.Accept("-");
    if (!west && !scan.Accept("+")) return reading;

    const int hours = scan.Number(2, 2);
    // Minutes must follow a colon but are optional without one, so "+05:30", "+0530" and "+05" are
    // all read.
    const int minutes = scan.Number(scan.Accept(":") ? 2 : 0, 2);
    scan.Require(hours < 24 && minutes < 60);
    // UTC is the reading minus its offset, so 08:00 at -05:00 becomes 13:00.
    const std::int64_t ticks = reading.Ticks() + TimeSpan(hours, minutes, 0).Ticks() * (west ? 1 : -1);
    // The first and the last local date-time lie outside the calendar in UTC; they must still read back.
    if (ticks < 0 || ticks > DateTime::MaxValue().Ticks()) return reading.WithKind(DateTimeKind::Local);
    return DateTime::FromTicks(ticks, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

std::string ToString(DayOfWeek day) {
    const auto index = static_cast<std::size_t>(day);
    // A negative value turns into a huge index and is written as a number too.
    return index < DayNames.size() ? std::string(DayNames[index]) : std::to_string(static_cast<int>(day));
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) return ToString();
    // These single letters must be caught before Expand, which would take "s" for a field of
    // seconds.
    if (pattern == "o" || pattern == "O") return ToString("yyyy-MM-ddTHH:mm:ss.fffffffK");
    if (pattern == "s") return ToString("yyyy-MM-ddTHH:mm:ss");

    return TimeText::Expand(pattern, "yMdHhmsfFtzK", [this](std::string& text, char letter, std::size_t count) {
        std::string field = Field(*this, letter, count);
        if (letter == 'F') {
            // When the digits are all zeros nothing is found, and npos + 1 is 0, so the whole
            // field goes, and the point before it as well: "ss.FFF" gives "07.5" or just "07".
            field.erase(field.find_last_not_of('0') + 1);
            if (field.empty() && text.ends_with('.')) text.pop_back();
        }
        text += field;
    });
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    try {
        Scanner scan(text);
        DateTime time = ReadDate(scan);
        if (scan.Accept("T") || scan.Accept(" ")) time = ReadZone(scan, time + ReadTimeOfDay(scan));
        return scan.Succeeded() ? std::optional(time) : std::nullopt;
    } catch (const OutOfRangeError&) {
        // Well-formed text can still name no date, such as February 30; the constructor's throw
        // then becomes an empty result.
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatError(fmt::format("\"{}\" is not a date and time", text));
}

}  // namespace Vellamir::Engine
