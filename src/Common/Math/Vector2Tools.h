#pragma once

#include <cmath>
#include <utility>

#include "Engine/Math/Math.h"

namespace Vellamir::Common::Vector2Tools {

inline bool Approximately(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

inline float CrossProduct2D(Engine::Vector2 a, Engine::Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Touching counts. Segments on one line meet at the middle of their overlap; a first segment of no length meets
/// nothing. `intersection` is zero when they don't meet.
bool IntersectLineSegments2D(Engine::Vector2 p1start, Engine::Vector2 p1end, Engine::Vector2 p2start,
                             Engine::Vector2 p2end, Engine::Vector2& intersection);

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

}  // namespace Vellamir::Common::Vector2Tools
