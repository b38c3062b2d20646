/*
 * Samples a single Bézier curve into points by repeated interpolation between neighbouring control
 * points.
 */
#include "Common/Math/Geometry/Curves/BezierSpline.h"

#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

// Each pass leaves one point fewer: 0, 4, 4 at t = 0.5 become 2, 4 and then 3. The list must not
// be empty, or size() - 1 would wrap around.
Engine::Vector3 DeCasteljau(PointSpline::Points points, float t) {
    for (std::size_t count = points.size() - 1; count > 0; --count) {
        for (std::size_t index = 0; index < count; ++index)
            points[index] = glm::mix(points[index], points[index + 1], t);
    }
    return points.front();
}

}  // namespace

BezierSpline::BezierSpline(Points controls, int slices, bool closed)
    : PointSpline(std::move(controls), slices, closed) {
    GenerateSpline();
}

void BezierSpline::GenerateSpline() {
    // The slices are per control point: 4 points at 10 slices give 40 samples.
    const int count = Engine::SaturatingMultiply(nSlice, CheckedControlCount(1));
    points.clear();
    for (int sample = 0; sample < count; ++sample)
        points.push_back(DeCasteljau(controlPoints, RatioAlong(sample, count)));
}

Engine::Vector3 BezierSpline::GetCurvatureInternal(float /*t*/) const {
    throw Engine::NotImplementedError("A Bezier spline has no curvature");
}

}  // namespace Vellamir::Common
