#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The names of an `enum class` as the compiler knows them, for values from -1 to 62. Renaming an enumerator therefore
// changes the save keys and file formats made of it.

namespace Vellamir::Engine {
namespace Detail {

inline constexpr int FirstEnumValue = -1;

/// The signature ends in "Value = Scope::Name]", or in "Value = (Scope)7]" for a value without a name.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t before = text.find_last_of(":) ");
    return text[before] == ':' ? text.substr(before + 1) : std::string_view();
}

template <class Enum>
inline constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<Enum>(FirstEnumValue + Index)>()...};
}(std::make_integer_sequence<int, 64>());

}  // namespace Detail

template <class Enum>
constexpr bool IsEnumerator(Enum value) {
    const auto index = static_cast<std::size_t>(static_cast<long long>(value) - Detail::FirstEnumValue);
    return index < Detail::EnumNames<Enum>.size() && !Detail::EnumNames<Enum>[index].empty();
}

/// The number, for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
    const int number = static_cast<int>(value);
    if (!IsEnumerator(value)) return std::to_string(number);
    return std::string(Detail::EnumNames<Enum>[number - Detail::FirstEnumValue]);
}

/// The enumerator of exactly that name.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    int number = Detail::FirstEnumValue;
    for (const std::string_view candidate : Detail::EnumNames<Enum>) {
        if (!name.empty() && candidate == name) return static_cast<Enum>(number);
        ++number;
    }
    return std::nullopt;
}

}  // namespace Vellamir::Engine
