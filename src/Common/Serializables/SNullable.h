#pragma once

#include <concepts>
#include <optional>
#include <utility>

#include "Engine/Json/Json.h"
#include "Engine/Math/Color.h"

namespace Vellamir::Common {

/// An optional whose flag and value are stored apart. A default one is not empty: it holds a zero T.
template <class T>
class SNullable {
public:
    SNullable() = default;
    SNullable(std::optional<T> value) { SetNullableValue(std::move(value)); }

    /// These two ignore the flag.
    const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    std::optional<T> NullableValue() const { return isNull ? std::nullopt : std::optional(_value); }
    void SetNullableValue(std::optional<T> value) {
        isNull = !value;
        _value = std::move(value).value_or(Zero());
    }
    operator std::optional<T>() const { return NullableValue(); }

    JSON_FIELDS(SNullable, isNull, _value)

private:
    static T Zero() {
        // A default colour is white.
        if constexpr (std::same_as<T, Engine::Color>) return Engine::Color::Clear();
        return T{};
    }

    bool isNull = false;
    T _value = Zero();
};

}  // namespace Vellamir::Common
