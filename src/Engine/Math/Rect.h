#pragma once

#include "Engine/Math/Math.h"

namespace Vellamir::Engine {

/// An upright rectangle; y is up, so `min` is its bottom-left corner.
struct Rect {
    Vector2 min{};
    Vector2 max{};

    static Rect FromSize(Vector2 corner, Vector2 size) { return {corner, corner + size}; }

    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const { return (min + max) * 0.5F; }
    /// (0, 0) is the bottom-left corner and (1, 1) the top-right.
    Vector2 PointAt(Vector2 ratio) const { return min + Size() * ratio; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(Vector2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins Sides(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }

    bool operator==(const Margins&) const = default;
};

}  // namespace Vellamir::Engine
