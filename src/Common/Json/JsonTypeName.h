/*
 * Builds a readable type name at compile-time branches, peeling one vector layer per recursive
 * call.
 */
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "Engine/Core/TypeName.h"

namespace Vellamir::Common {

template <class T>
inline constexpr bool IsJsonArray = false;
template <class T>
inline constexpr bool IsJsonArray<std::vector<T>> = true;

/// How a failed parse names its target: "UserToken", "Int32[]".
template <class T>
std::string JsonTypeName() {
    // The element is named first and the brackets follow, so a vector of vectors of int gives
    // "Int32[][]".
    if constexpr (IsJsonArray<T>) {
        return JsonTypeName<typename T::value_type>() + "[]";
    } else if constexpr (std::same_as<T, int>) {
        return "Int32";
    } else if constexpr (std::same_as<T, std::string>) {
        return "String";
    } else {
        return Engine::TypeName<T>();
    }
}

}  // namespace Vellamir::Common
