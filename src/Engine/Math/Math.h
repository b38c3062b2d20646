#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Vellamir::Engine {

// These are not zeroed by default: write `Vector2 size{};`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float ratio) {
    return from + (to - from) * ratio;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio) {
    return LerpUnclamped(from, to, Clamp01(ratio));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Truncates, saturating at the ends of int; NaN gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

constexpr int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return ToInt(static_cast<double>(a) * b);
}

}  // namespace Vellamir::Engine
