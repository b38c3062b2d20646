#pragma once

#include <cmath>

#include "Engine/Math/Math.h"

namespace Vellamir::Common {

inline constexpr float FullTurn = 2 * Engine::Pi;

/// Where sample `index` of `count` lies around a loop: 1 is never reached.
inline float RatioAround(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// Where sample `index` of `count` lies along a line: the first at 0, the last at 1, a lone one at 0.
inline float RatioAlong(int index, int count) {
    return count > 1 ? RatioAround(index, count - 1) : 0;
}

/// The cosine and the sine of that many turns after `startDegrees`.
inline Engine::Vector2 OnUnitCircle(float turns, float startDegrees = 0) {
    const float angle = glm::radians(startDegrees) + FullTurn * turns;
    return {std::cos(angle), std::sin(angle)};
}

/// The derivative by `t` of `OnUnitCircle(nTurn * t)`.
inline Engine::Vector2 CircleVelocity(float nTurn, float t) {
    const Engine::Vector2 point = OnUnitCircle(nTurn * t);
    return FullTurn * nTurn * Engine::Vector2(-point.y, point.x);
}

/// Lays a point in the xz plane, at that height.
inline Engine::Vector3 Horizontal(Engine::Vector2 point, float y = 0) {
    return {point.x, y, point.y};
}

/// The point of a torus around the y axis, after that many turns around the axis and around its own tube.
inline Engine::Vector3 OnTorus(float majorRadius, float minorRadius, float majorTurns, float minorTurns) {
    const Engine::Vector2 section = minorRadius * OnUnitCircle(minorTurns);
    return Horizontal((majorRadius + section.x) * OnUnitCircle(majorTurns), section.y);
}

}  // namespace Vellamir::Common
