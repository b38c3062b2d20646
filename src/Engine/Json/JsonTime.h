#pragma once

#include "Engine/Json/JsonFwd.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Engine {

/// ISO 8601 text that keeps the kind: "2024-03-05T07:08:09.123Z".
void to_json(Json& json, const DateTime& value);
void from_json(const Json& json, DateTime& value);

/// The standard form: "1.02:30:00".
void to_json(Json& json, const TimeSpan& value);
void from_json(const Json& json, TimeSpan& value);

}  // namespace Vellamir::Engine
