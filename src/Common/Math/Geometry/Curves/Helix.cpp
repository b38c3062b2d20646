/*
 * Computes a helix by scaling a unit one, axis by axis, with the value of its size function at t.
 */
#include "Common/Math/Geometry/Curves/Helix.h"

#include "Common/Math/Geometry/Functions/ConstantParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

using Engine::Vector3;

Helix::Helix(float width, float height, float length, float turns)
    : Helix(ConstantParametricFunction({width, length, height}), turns) {}

CurvePtr Helix::Clone() const {
    const auto clone = CopyOf(*this);
    // Gives the clone its own size function instead of a shared one.
    if (parametric) clone->parametric = parametric->Clone();
    return clone;
}

Vector3 Helix::GetPointInternal(float t) const {
    return SizeAt(t) * Horizontal(OnUnitCircle(nRevolution * t), t);
}

Vector3 Helix::GetTangentInternal(float t) const {
    return SizeAt(t) * Horizontal(CircleVelocity(nRevolution, t), 1);
}

Vector3 Helix::GetCurvatureInternal(float t) const {
    // Each derivative of the circle brings out this factor once, hence its square below.
    const float speed = FullTurn * nRevolution;
    return SizeAt(t) * Horizontal(-speed * speed * OnUnitCircle(nRevolution * t));
}

Vector3 Helix::SizeAt(float t) const {
    return Required(parametric, "The size of a helix").GetValue({t});
}

}  // namespace Vellamir::Common
