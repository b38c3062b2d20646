#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/Enum.h"

/// Formatting with patterns that arrive at run time: translations and settings. The result is the same in every locale.
namespace Vellamir::Engine {

/// `pattern` is empty (the shortest text that reads back), a letter with an optional precision (D2, X4, F1, N0), or a
/// picture of 0, #, "," and "." with literal text around it ("00", "0.#", "#,0"). Halves round away from zero.
std::string FormatNumber(std::int64_t number, std::string_view pattern);
std::string FormatNumber(float number, std::string_view pattern);
std::string FormatNumber(double number, std::string_view pattern);

/// The text of a number, a bool ("True"), a character, a text, anything with a `ToString` member or function, or else
/// an enumerator's name (its number, under a pattern).
template <class T>
std::string FormatValue(const T& value, std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::integral<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, pattern);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else {
        static_assert(std::is_enum_v<T>, "This type has no text form");
        return pattern.empty() ? EnumName(value) : FormatNumber(static_cast<std::int64_t>(value), pattern);
    }
}

/// Refers to a value of any type that `FormatValue` takes.
class FormatArgument {
public:
    template <class T>
    explicit FormatArgument(const T& value)
        : value_(static_cast<const void*>(&value)), write_([](const void* erased, std::string_view pattern) {
              return FormatValue(*static_cast<const T*>(erased), pattern);
          }) {}

    std::string ToString(std::string_view pattern) const { return write_(value_, pattern); }

private:
    const void* value_;
    std::string (*write_)(const void*, std::string_view);
};

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

/// Replaces each {index[,width][:pattern]}, as in `Format("{0}:{1:00}", minutes, seconds)`; "{{" and "}}" are braces.
/// Throws `FormatError` on a malformed item or an index without an argument.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatArguments(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

}  // namespace Vellamir::Engine
