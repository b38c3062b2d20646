#pragma once

#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// An entry of a list that a template or a settings asset fills.
template <class TKey, class TValue>
struct KeyValue {
    TKey key{};
    TValue value{};

    JSON_FIELDS(KeyValue, key, value)
};

}  // namespace Vellamir::Common
