#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Json/Json.h"

namespace Vellamir::Common {

template <class T>
struct ArrayWrapper {
    std::vector<T> datas;

    JSON_FIELDS(ArrayWrapper, datas)
};

namespace JsonArrayUtility {

/// Null reads as an empty array. Throws `Engine::JsonError`.
template <class T>
std::vector<T> FromJson(std::string_view json) {
    return Engine::FromJson<ArrayWrapper<T>>("{\"datas\":" + std::string(json) + "}").datas;
}

using Engine::ToJson;

}  // namespace JsonArrayUtility
}  // namespace Vellamir::Common
