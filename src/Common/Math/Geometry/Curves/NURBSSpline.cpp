/*
 * Evaluates a B-spline as a weighted sum of control points, the weights coming from a recursive
 * basis over knots between 0 and 1. The control points must be padded before anything is sampled,
 * since KnotVector counts on `order` extra ones at each end.
 */
#include "Common/Math/Geometry/Curves/NURBSSpline.h"

#include <algorithm>
#include <utility>

#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

using Engine::Vector3;

NURBSSpline::NURBSSpline(Points controls, int slices, bool closed, int degree)
    : PointSpline(std::move(controls), slices, closed), order(degree) {
    RebuildControlPoints();
    GenerateSpline();
}

// Each call pads again, so call it once for each new set of control points.
void NURBSSpline::RebuildControlPoints() {
    CheckedControlCount(1);
    RequireAtLeast(order, 0, "The order");
    // The copy is needed: insert must not be given a reference into the vector that it changes.
    controlPoints.insert(controlPoints.begin(), order, Vector3(controlPoints.front()));
    controlPoints.insert(controlPoints.end(), order, Vector3(controlPoints.back()));
}

void NURBSSpline::GenerateSpline() {
    const int count = Engine::SaturatingMultiply(nSlice, CheckedControlCount(1));
    points.clear();
    for (int sample = 0; sample < count; ++sample) points.push_back(GetCurve(RatioAround(sample, count)));
}

Vector3 NURBSSpline::GetCurve(float t) const {
    const int count = CheckedControlCount(1);
    // Every basis function is 0 from 1 on.
    if (t >= 1) return controlPoints.back();
    Vector3 sum{};
    float weights = 0;
    for (int index = 0; index < count; ++index) {
        const float weight = BasisFunction(index, order, std::max(t, 0.0F));
        sum += weight * controlPoints[index];
        weights += weight;
    }
    return sum / RequireNonZero(weights, "The sum of the weights");
}

float NURBSSpline::BasisFunction(int j, int k, float t) const {
    RequireAtLeast(k, 0, "The order");
    // The spans are half-open, so a `t` on a knot belongs to one span only.
    if (t < KnotVector(j) || t >= KnotVector(j + k + 1)) return 0;
    if (k == 0) return 1;
    const float rising = Engine::InverseLerp(KnotVector(j), KnotVector(j + k), t);
    // The bounds are reversed, so this falls from 1 to 0.
    const float falling = Engine::InverseLerp(KnotVector(j + k + 1), KnotVector(j + 1), t);
    return rising * BasisFunction(j, k - 1, t) + falling * BasisFunction(j + 1, k - 1, t);
}

float NURBSSpline::KnotVector(int j) const {
    const int count = static_cast<int>(controlPoints.size());
    // With order 2, three control points become 7, and the knots run 0, 0, 0, 1/3, 2/3, 1 and stay
    // at 1.
    if (j < order) return 0;
    return j >= count - order ? 1 : RatioAround(j - order, count - 2 * order);
}

}  // namespace Vellamir::Common
