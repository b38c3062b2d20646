#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Core/TypeName.h"
#include "Engine/Text/Format.h"

namespace Vellamir::Common {

/// Names any value in a message: by its text if it has one, else by its type. A pointer stands for what it points at,
/// and a null one for nothing.
template <class T>
std::string TextForm(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::convertible_to<T, std::string_view> ||
                  requires { value.ToString(); }) {
        return Engine::FormatValue(value);
    } else if constexpr (requires { *value; }) {
        return value ? TextForm(*value) : "";
    } else {
        return Engine::TypeName(typeid(value));
    }
}

}  // namespace Vellamir::Common
