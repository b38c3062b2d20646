#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "Engine/Json/JsonFwd.h"
#include "Engine/Math/Math.h"

namespace Vellamir::WordSearch {

/// A cell of a grid, or a grid's size: x counts columns from the left, y rows from the top.
struct Vector2Short {
    std::int16_t x = 0;
    std::int16_t y = 0;

    constexpr Vector2Short() = default;
    constexpr Vector2Short(std::int16_t column, std::int16_t row) : x(column), y(row) {}
    /// Throws `OutOfRangeError` when a component overflows 16 bits.
    explicit Vector2Short(Engine::Vector2Int vector);

    operator Engine::Vector2Int() const { return {x, y}; }

    // These wrap around.
    Vector2Short operator+(Vector2Short other) const;
    Vector2Short operator-(Vector2Short other) const;
    Vector2Short operator*(int factor) const;
    bool operator==(const Vector2Short&) const = default;

    /// The squared length.
    int SqrtMagnitude() const;

    /// The first of the shortest, or of the longest. Throws when there is none.
    static Vector2Short Min(std::span<const Vector2Short> vectors);
    static Vector2Short Max(std::span<const Vector2Short> vectors);
};

void to_json(Engine::Json& json, const Vector2Short& vector);
void from_json(const Engine::Json& json, Vector2Short& vector);

}  // namespace Vellamir::WordSearch

template <>
struct std::hash<Vellamir::WordSearch::Vector2Short> {
    std::size_t operator()(Vellamir::WordSearch::Vector2Short vector) const {
        return std::hash<int>()(vector.x * 0x10000 + static_cast<std::uint16_t>(vector.y));
    }
};
