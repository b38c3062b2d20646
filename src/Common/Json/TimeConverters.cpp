/*
 * Converts day times and time ranges to and from single JSON strings. Reading splits the string at
 * one separator and hands each half to a parser, and a half that fails ends in `ThrowInvalid`,
 * which quotes the offending text. Spot ranges are read by way of span ranges, so both share one
 * parser.
 */
#include "Common/Json/TimeConverters.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Json/Json.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::Common {
namespace {

using Engine::Json;

[[noreturn]] void ThrowInvalid(std::string_view text, std::string_view type) {
    throw Engine::JsonError(fmt::format("Invalid format. Cannot parse \"{}\" to {}", text, type));
}

// Exactly two parts are required. A negative duration brings a dash of its own, which makes more
// than two parts and is refused.
std::vector<std::string> SplitInTwo(const Json& json, char separator, std::string_view type) {
    const auto text = json.get<std::string>();
    auto parts = Engine::Strings::Split(text, separator);
    if (parts.size() != 2) ThrowInvalid(text, type);
    return parts;
}

// Splitting "08:00:00 - 20:00:00" at the dash leaves a space on each half. The half is parsed as
// it stands and trimmed only for the message.
Engine::TimeSpan ParseDuration(std::string_view text) {
    const auto duration = Engine::TimeSpan::TryParse(text);
    if (!duration) ThrowInvalid(Engine::Strings::Trim(text), "TimeSpan");
    return *duration;
}

// Compares the name with those of days 0 to 6, so "monday" matches Monday.
Engine::DayOfWeek ParseDay(const std::string& name) {
    for (int number = 0; number < 7; ++number) {
        const auto day = static_cast<Engine::DayOfWeek>(number);
        if (Engine::Unicode::EqualsIgnoreCase(name, Engine::ToString(day))) return day;
    }
    ThrowInvalid(name, "DayOfWeek");
}

// Anything finer than a second is not written, so it does not survive a round trip.
std::string ToSeconds(const TimeSpot& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Hour(), time.Minute(), time.Second());
}

}  // namespace

void DayTimeConverter::to_json(Json& json, const DayTime& value) {
    json = Engine::ToString(value.Day) + " " + ToSeconds(value.TimeSpot);
}

void DayTimeConverter::from_json(const Json& json, DayTime& value) {
    const auto parts = SplitInTwo(json, ' ', "DayTime");
    // The day is parsed before the time, and `value` is assigned only when both succeed.
    value = {ParseDay(parts[0]), ParseDuration(parts[1])};
}

void TimeRangeConverter::to_json(Json& json, const TimeSpotRange& value) {
    json = ToSeconds(value.Start) + " - " + ToSeconds(value.End);
}

// Uses the duration's own text form rather than `ToSeconds`, which takes a time of day.
void TimeRangeConverter::to_json(Json& json, const TimeSpanRange& value) {
    json = value.Start.ToString() + " - " + value.End.ToString();
}

void TimeRangeConverter::from_json(const Json& json, TimeSpotRange& value) {
    // Picks the span overload below, so an error in either kind of range names "TimeSpotRange".
    const auto durations = json.get<TimeSpanRange>();
    value = {durations.Start, durations.End};
}

void TimeRangeConverter::from_json(const Json& json, TimeSpanRange& value) {
    const auto parts = SplitInTwo(json, '-', "TimeSpotRange");
    value = {ParseDuration(parts[0]), ParseDuration(parts[1])};
}

}  // namespace Vellamir::Common
