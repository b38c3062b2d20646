/*
 * Stores dates and durations as JSON text and reads them back; text that does not parse throws
 * `JsonError` and leaves the target as it was.
 */
#include "Engine/Json/JsonTime.h"

#include "Engine/Json/Json.h"

namespace Vellamir::Engine {

void to_json(Json& json, const DateTime& value) {
    // Ticks left over after the whole seconds select the format with a fraction.
    const bool hasFraction = value.Ticks() % TimeSpan::TicksPerSecond != 0;
    json = value.ToString(hasFraction ? "yyyy-MM-ddTHH:mm:ss.FFFFFFFK" : "yyyy-MM-ddTHH:mm:ssK");
}

void from_json(const Json& json, DateTime& value) {
    const auto parsed = DateTime::TryParse(json.get<std::string>());
    if (!parsed) throw JsonError("Expected a date but found " + WriteJson(json));
    value = *parsed;
}

void to_json(Json& json, const TimeSpan& value) {
    json = value.ToString();
}

void from_json(const Json& json, TimeSpan& value) {
    const auto parsed = TimeSpan::TryParse(json.get<std::string>());
    if (!parsed) throw JsonError("Expected a duration but found " + WriteJson(json));
    value = *parsed;
}

}  // namespace Vellamir::Engine
