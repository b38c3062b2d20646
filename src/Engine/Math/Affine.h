#pragma once

#include <optional>

#include "Engine/Math/Rect.h"

namespace Vellamir::Engine {

/// A mapping of the plane: the images of the two unit vectors and of the origin.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{};

    /// Scales, turns anticlockwise, then moves.
    static Affine From(Vector2 position, float degrees, Vector2 scale);

    Vector2 Point(Vector2 point) const { return origin + Direction(point); }
    Vector2 Direction(Vector2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// Nothing when a scale is 0.
    std::optional<Affine> Inverse() const;

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace Vellamir::Engine
