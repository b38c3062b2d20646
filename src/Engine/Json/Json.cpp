/*
 * Reads and writes JSON through nlohmann's library, with converters that accept more than it does:
 * numbers held in texts, and texts given as plain values. `ParseJson` builds the value through a
 * parser that counts nesting, and reports its failures as `JsonError`. `WriteJson` makes the
 * compact text, and also quotes the offending value when a converter refuses it.
 */
#include "Engine/Json/Json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Text/Strings.h"

namespace Vellamir::Engine {
namespace {

/// Copying and writing a value recurse, so text from outside must not choose how deep they go.
constexpr int MaxDepth = 64;

class DepthLimitedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // Level 64 is accepted and level 65 refused. Returning false stops the parse without an
    // exception, before the base class builds the deeper value.
    bool start_object(std::size_t size) { return ++depth_ <= MaxDepth && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return ++depth_ <= MaxDepth && json_sax_dom_parser::start_array(size); }
    // Closing gives the level back, so only nesting counts and not the number of siblings:
    // "[[],[]]" reaches 2.
    bool end_object() { return --depth_ >= 0 && json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth_ >= 0 && json_sax_dom_parser::end_array(); }

private:
    int depth_ = 0;
};

[[noreturn]] void ThrowMismatch(const Json& json, std::string_view expected) {
    // An object or array is named only by its type, which keeps a whole document out of the
    // message.
    throw JsonError(
        fmt::format("Expected {} but found {}", expected, json.is_structured() ? json.type_name() : WriteJson(json)));
}

std::optional<double> AsNumber(const Json& json) {
    if (json.is_number()) return json.get<double>();
    return json.is_string() ? Strings::ParseDouble(json.get_ref<const std::string&>()) : std::nullopt;
}

}  // namespace

void JsonConverter<int>::from_json(const Json& json, int& value) {
    using Limits = std::numeric_limits<int>;
    const std::optional<double> number = AsNumber(json);
    // 3.0 passes as 3, and 3.5 does not. NaN differs from its own truncation and is refused there,
    // while infinity falls to the range check. A double holds each 32-bit integer exactly, so the
    // limits are sharp: 2147483647 passes, 2147483648 does not. The cast below relies on these
    // checks, being undefined out of range.
    if (!number || *number != std::trunc(*number) || *number < Limits::min() || *number > Limits::max()) {
        ThrowMismatch(json, "a 32-bit integer");
    }
    value = static_cast<int>(*number);
}

void JsonConverter<float>::to_json(Json& json, float value) {
    if (std::isnan(value)) {
        // JSON has no number for these values, and the library would write them as null.
        json = "NaN";
    } else if (std::isinf(value)) {
        json = value > 0 ? "Infinity" : "-Infinity";
    } else {
        // Widened as it is, 0.3 would be written 0.30000001192092896.
        const double shortest = Strings::ParseDouble(fmt::to_string(value)).value_or(value);
        // The shorter number is used only if it narrows to the very same float, so the value
        // survives being written and read back.
        json = static_cast<float>(shortest) == value ? shortest : value;
    }
}

void JsonConverter<float>::from_json(const Json& json, float& value) {
    const std::optional<double> number = AsNumber(json);
    if (!number) ThrowMismatch(json, "a number");
    value = static_cast<float>(*number);
}

void JsonConverter<std::string>::from_json(const Json& json, std::string& value) {
    if (json.is_structured()) ThrowMismatch(json, "a text");
    if (json.is_string()) {
        value = json.get_ref<const std::string&>();
    } else {
        // `true` becomes "true" and 1.5 becomes "1.5".
        value = json.is_null() ? "" : WriteJson(json);
    }
}

Json ParseJson(std::string_view text) {
    Json json;
    DepthLimitedParser parser(json);
    try {
        if (Json::sax_parse(text, &parser, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
            return json;
        }
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    // Malformed text throws inside the parser and is converted above, so a plain false means that
    // the depth limit was hit.
    throw JsonError(fmt::format("JSON is nested more than {} deep", MaxDepth));
}

std::string WriteJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindField(const Json& object, std::string_view key) {
    if (!object.is_object()) ThrowMismatch(object, "an object");
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        // The pointer leads into `object`, and holds only while that lives unchanged. The search
        // is linear and ends at the first match, even a null one.
        if (name == key) return value.is_null() ? nullptr : &value;
    }
    return nullptr;
}

Json NewJsonObject(std::size_t capacity) {
    Json json = Json::object();
    json.get_ref<Json::object_t&>().reserve(capacity);
    return json;
}

}  // namespace Vellamir::Engine
