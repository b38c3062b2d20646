/*
 * Builds mappings of the plane, finds the box around a mapped rectangle and inverts a mapping
 * where that is possible.
 */
#include "Engine/Math/Affine.h"

namespace Vellamir::Engine {

Affine Affine::From(Vector2 position, float degrees, Vector2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vector2(cosine, sine) * scale.x, Vector2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vector2 center = Point(rect.Center());
    // Adding both edges without their signs covers the farthest corner: a unit square turned by 45
    // degrees reaches about 0.707 each way.
    const Vector2 reach = (glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height())) * 0.5F;
    return {center - reach, center + reach};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-12F) return std::nullopt;
    Affine inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant, {}};
    // Needs the inverted axes set above: scale 2 with origin (10, 0) gives (-5, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Vellamir::Engine
