/*
 * Evaluates a sampled spline by blending linearly between neighbouring samples, and checks the
 * counts that generating one relies on.
 */
#include "Common/Math/Geometry/Curves/PointSpline.h"

#include "Common/Math/MathTools.h"

namespace Vellamir::Common {

int PointSpline::GetIndex(float t, float& rest) const {
    const float position = static_cast<float>(std::ssize(points) - (isClosed ? 0 : 1)) * t;
    rest = MathTools::Decimal(position);
    return Engine::FloorToInt(position);
}

Engine::Vector3 PointSpline::GetPointInternal(float t) const {
    const int count = RequireAtLeast(static_cast<int>(points.size()), 1, "The number of points of a spline");
    float rest = 0;
    // At t = 1 an open spline of 5 samples has index 4 and rest 0, so the neighbour that wraps to
    // 0 has no weight; a closed one has index 5, which wraps to the first sample.
    const int index = MathTools::PositiveModulo(GetIndex(t, rest), count);
    return Engine::Lerp(points[index], points[(index + 1) % count], rest);
}

int PointSpline::CheckedControlCount(int minimum) const {
    RequireAtLeast(nSlice, 1, "The number of slices");
    return RequireAtLeast(static_cast<int>(controlPoints.size()), minimum, "The number of control points");
}

}  // namespace Vellamir::Common
