#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/JsonFwd.h"

// A type is mapped by a `to_json(Json&, const T&)` and a `from_json(const Json&, T&)` beside it, which `JSON_FIELDS`
// writes for a plain record. Enums, and containers and optionals of mapped types, need nothing.
// Everything here may be used from any thread.

namespace Vellamir::Engine {

/// Text that is not JSON, or a value that does not fit its type.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

template <class T, class>
struct JsonConverter : nlohmann::adl_serializer<T> {};

/// Also read from a text that holds the number. Fractions and numbers out of range are errors.
template <>
struct JsonConverter<int> : nlohmann::adl_serializer<int> {
    static void from_json(const Json& json, int& value);
};

/// Written in its shortest form, or as "NaN", "Infinity" or "-Infinity". Also read from a text that holds the number.
template <>
struct JsonConverter<float> {
    static void to_json(Json& json, float value);
    static void from_json(const Json& json, float& value);
};

/// Null reads as the empty text, a number or a boolean as it is written.
template <>
struct JsonConverter<std::string> : nlohmann::adl_serializer<std::string> {
    static void from_json(const Json& json, std::string& value);
};

/// An `enum class` is written as its number, and read from that or from its exact name.
template <class Enum>
    requires std::is_enum_v<Enum> && (!std::is_convertible_v<Enum, int>)
struct JsonConverter<Enum> : nlohmann::adl_serializer<Enum> {
    static void from_json(const Json& json, Enum& value) {
        const auto named = json.is_string() ? ParseEnum<Enum>(json.get<std::string>()) : std::nullopt;
        const int number = named ? static_cast<int>(*named) : json.get<int>();
        if (!std::in_range<std::underlying_type_t<Enum>>(number)) throw JsonError("An enum's number is out of range");
        value = static_cast<Enum>(number);
    }
};

/// Empty is null.
template <class T>
struct JsonConverter<std::optional<T>> {
    static void to_json(Json& json, const std::optional<T>& value) { json = value ? Json(*value) : Json(); }
    static void from_json(const Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional<T>(json.template get<T>());
    }
};

/// Throws `JsonError`. Comments and a byte-order mark are skipped.
Json ParseJson(std::string_view text);
/// Compact text. Invalid UTF-8 becomes U+FFFD, so this never fails.
std::string WriteJson(const Json& json);

/// Throws `JsonError`, or what T's `from_json` throws.
template <class T>
T FromJson(std::string_view text) {
    try {
        return ParseJson(text).template get<T>();
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(Json(value));
}

/// Null when the key is absent or holds null. Throws `JsonError` when `object` is not an object.
const Json* FindField(const Json& object, std::string_view key);

/// Leaves `field` as it is, and gives false, when the key is absent or holds null.
template <class T>
bool ReadField(const Json& object, std::string_view key, T& field) {
    const Json* value = FindField(object, key);
    if (value) field = value->template get<T>();
    return value != nullptr;
}

/// An object with room for that many keys: growing one copies all that it holds.
Json NewJsonObject(std::size_t capacity);

}  // namespace Vellamir::Engine

// A term of the sum that counts the fields, and so not a whole expression.
#define JSON_DETAIL_COUNT(field) +1  // NOLINT(bugprone-macro-parentheses)
#define JSON_DETAIL_WRITE(field) json.emplace(#field, record.field);
#define JSON_DETAIL_READ(field) ::Vellamir::Engine::ReadField(json, #field, record.field);

/// Inside a record: maps these fields under their own names, in this order. A key that is absent or null leaves its
/// field at its default, and unknown keys are ignored.
///
///     struct Gift {
///         std::string name;
///         std::vector<int> amounts;
///         JSON_FIELDS(Gift, name, amounts)
///     };
#define JSON_FIELDS(Type, ...)                                                                         \
    template <std::same_as<::Vellamir::Engine::Json> JsonType>                                         \
    friend void to_json(JsonType& json, const Type& record) {                                          \
        json = ::Vellamir::Engine::NewJsonObject(NLOHMANN_JSON_PASTE(JSON_DETAIL_COUNT, __VA_ARGS__)); \
        NLOHMANN_JSON_PASTE(JSON_DETAIL_WRITE, __VA_ARGS__)                                            \
    }                                                                                                  \
    template <std::same_as<::Vellamir::Engine::Json> JsonType>                                         \
    friend void from_json(const JsonType& json, Type& record) {                                        \
        NLOHMANN_JSON_PASTE(JSON_DETAIL_READ, __VA_ARGS__)                                             \
    }
