/*
 * Computes points and exact tangents of a curve that turns around a ring and around its tube at
 * once, both angles growing in proportion to t.
 */
#include "Common/Math/Geometry/Curves/TorusCurve.h"

#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using Engine::Vector2;
using Engine::Vector3;

Vector3 TorusCurve::GetPointInternal(float t) const {
    return OnTorus(majorRadius, minorRadius, nMajorRevolution * t, nMinorRevolution * t);
}

Vector3 TorusCurve::GetTangentInternal(float t) const {
    // The distance from the axis changes along the way: between 2 and 4 with the default radii.
    const float radius = majorRadius + minorRadius * OnUnitCircle(nMinorRevolution * t).x;
    const Vector2 aroundTube = minorRadius * CircleVelocity(nMinorRevolution, t);
    const Vector2 aroundRing = radius * CircleVelocity(nMajorRevolution, t);
    return Horizontal(aroundRing + aroundTube.x * OnUnitCircle(nMajorRevolution * t), aroundTube.y);
}

// Replaces the numeric estimate of the base class, so that asking for a curvature fails instead.
Vector3 TorusCurve::GetCurvatureInternal(float /*t*/) const {
    throw Engine::NotImplementedError("A torus curve has no curvature");
}

}  // namespace Vellamir::Common
