/*
 * Turns a string such as "3-7" into a `Range` by splitting it at the dash and parsing each end as
 * an int, and refuses to write one.
 */
#include "Common/Json/RangeConverter.h"

#include <limits>
#include <string>

#include "Engine/Json/Json.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::Common {
namespace {

// Only an empty end takes the fallback; text that is not an integer throws. The result is a float,
// so the largest int becomes 2147483648.
float ParseEnd(const std::string& text, int whenEmpty) {
    const std::optional<int> end = text.empty() ? whenEmpty : Engine::Strings::ParseInt(text);
    if (!end) throw Engine::JsonError("Invalid format. Cannot parse \"" + text + "\" to Int32");
    return static_cast<float>(*end);
}

}  // namespace

void RangeConverter::to_json(Engine::Json&, const Range&) {
    throw Engine::NotImplementedError("A Range cannot be written as JSON");
}

void RangeConverter::from_json(const Engine::Json& json, Range& value) {
    using Limits = std::numeric_limits<int>;
    const auto parts = Engine::Strings::Split(json.get<std::string>(), '-');
    if (parts.size() < 2) {
        throw Engine::JsonError("Invalid format. Range must contains min / max splitted by \"-\" char");
    }
    // "3-" runs from 3 to the largest int.
    value = {ParseEnd(parts[0], Limits::min()), ParseEnd(parts[1], Limits::max())};
}

}  // namespace Vellamir::Common
