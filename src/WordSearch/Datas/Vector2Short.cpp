/*
 * Does grid arithmetic in 16 bits, with two ways to treat a value that does not fit. A
 * `Vector2Int` or JSON coming in passes through `Narrow` and throws, while the operators' results
 * pass through `Wrap` and lose their high bits. The shortest and longest vectors are found by
 * squared length, so no root is taken.
 */
#include "WordSearch/Datas/Vector2Short.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"

namespace Vellamir::WordSearch {
namespace {

std::int16_t Narrow(int value) {
    if (!std::in_range<std::int16_t>(value)) throw Engine::OutOfRangeError(fmt::format("{} overflows 16 bits", value));
    return static_cast<std::int16_t>(value);
}

// Keeps each value modulo 65536: 32767 + 1 becomes -32768.
Vector2Short Wrap(std::int64_t x, std::int64_t y) {
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

std::span<const Vector2Short> RequireSome(std::span<const Vector2Short> vectors) {
    if (vectors.empty()) throw Engine::ArgumentError("There is no vector to choose from");
    return vectors;
}

}  // namespace

Vector2Short::Vector2Short(Engine::Vector2Int vector) : x(Narrow(vector.x)), y(Narrow(vector.y)) {}

Vector2Short Vector2Short::operator+(Vector2Short other) const {
    return Wrap(x + other.x, y + other.y);
}

Vector2Short Vector2Short::operator-(Vector2Short other) const {
    return Wrap(x - other.x, y - other.y);
}

Vector2Short Vector2Short::operator*(int factor) const {
    // Widened first, because a component times a large factor can overflow 32 bits.
    return Wrap(std::int64_t{x} * factor, std::int64_t{y} * factor);
}

int Vector2Short::SqrtMagnitude() const {
    // Two components of -32768 give 2^30 each, and their sum is one more than an `int` holds.
    return Engine::SaturatingAdd(x * x, y * y);
}

Vector2Short Vector2Short::Min(std::span<const Vector2Short> vectors) {
    return std::ranges::min(RequireSome(vectors), {}, &Vector2Short::SqrtMagnitude);
}

Vector2Short Vector2Short::Max(std::span<const Vector2Short> vectors) {
    return std::ranges::max(RequireSome(vectors), {}, &Vector2Short::SqrtMagnitude);
}

void to_json(Engine::Json& json, const Vector2Short& vector) {
    json = {{"x", vector.x}, {"y", vector.y}};
}

void from_json(const Engine::Json& json, Vector2Short& vector) {
    Engine::Vector2Int wide{};
    Engine::ReadField(json, "x", wide.x);
    Engine::ReadField(json, "y", wide.y);
    // Assigned last, so a component such as 40000 throws and leaves `vector` as it was.
    vector = Vector2Short(wide);
}

}  // namespace Vellamir::WordSearch
