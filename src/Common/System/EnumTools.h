#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::Common::EnumTools {

/// In ascending order.
template <class T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (const std::string_view name : Engine::Detail::EnumNames<T>) {
        if (const auto value = Engine::ParseEnum<T>(name)) values.push_back(*value);
    }
    return values;
}

/// By its name, in any case, or by its number. Throws when it is neither.
template <class T>
T StringToEnum(std::string_view text) {
    for (const T value : GetValues<T>()) {
        if (Engine::Unicode::EqualsIgnoreCase(Engine::EnumName(value), Engine::Strings::Trim(text))) return value;
    }
    if (const auto number = Engine::Strings::ParseInt(text)) return static_cast<T>(*number);
    throw Engine::ArgumentError("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace Vellamir::Common::EnumTools
