/*
 * Samples a Catmull-Rom spline one slice at a time, each between two neighbouring control points
 * and shaped by the point on either side. GetT spaces the knots and AddSlice interpolates over
 * them.
 */
#include "Common/Math/Geometry/Curves/CatmullRom.h"

#include <cmath>

#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

using Engine::Vector3;

CatmullRom::CatmullRom(Points controls, int slices, bool closed, float knotPower)
    : PointSpline(std::move(controls), slices, closed), alpha(knotPower) {
    GenerateSpline();
}

void CatmullRom::GenerateSpline() {
    const int count = CheckedControlCount(3);
    // Indices wrap around: with 5 points, -1 gives 4 and 6 gives 1. The count is added because %
    // keeps the sign of a negative number.
    const auto at = [&](int index) { return controlPoints[(index + count) % count]; };
    const int margin = isClosed ? 0 : 1;
    points.clear();
    for (int index = margin; index < count - margin; ++index) {
        AddSlice(at(index - 1), at(index), at(index + 1), at(index + 2));
    }
}

float CatmullRom::GetT(float t, Vector3 p0, Vector3 p1) const {
    // Halving the power makes up for the squared distance: for a distance of 4 and alpha 0.5, 16
    // to the power 0.25 is 2.
    return t + std::pow(Engine::SquaredDistance(p0, p1), alpha / 2);
}

CurvePtr CatmullRom::Clone() const {
    const auto clone = SamplesOf(*this);
    clone->alpha = 1;
    return clone;
}

void CatmullRom::AddSlice(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float t0 = 0;
    const float t1 = GetT(t0, p0, p1);
    const float t2 = GetT(t1, p1, p2);
    const float t3 = GetT(t2, p2, p3);
    // Negated so that NaN returns as well.
    if (!(t1 < t2)) return;

    // Counted, not stepped: a step too small to change `t` would never reach the end.
    for (int slice = 1; slice < nSlice; ++slice) {
        const float t = std::lerp(t1, t2, RatioAround(slice, nSlice));
        const auto blend = [t](Vector3 from, float start, Vector3 to, float end) {
            // Two knots are equal where two control points coincide.
            return start == end ? from : Engine::LerpUnclamped(from, to, (t - start) / (end - start));
        };
        // Here `t` lies beyond t1, and for `after` it lies before t2, so the blend must
        // extrapolate.
        const Vector3 before = blend(p0, t0, p1, t1);
        const Vector3 within = blend(p1, t1, p2, t2);
        const Vector3 after = blend(p2, t2, p3, t3);
        points.push_back(blend(blend(before, t0, within, t2), t1, blend(within, t1, after, t3), t2));
    }
}

}  // namespace Vellamir::Common
