/*
 * Converts a ratio of length into a curve parameter through a table of cumulative chord lengths,
 * which is built on first use and then kept until it is recomputed.
 */
#include "Common/Math/Geometry/Curves/UniformQuadraticBezier.h"

#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

UniformQuadraticBezier::UniformQuadraticBezier(Point start, Point startHandle, Point end, Point endHandle,
                                               int nDivision)
    : QuadraticBezier(start, startHandle, end, endHandle) {
    SetNDivision(nDivision);
}

float UniformQuadraticBezier::GetUniformRatio(float t) const {
    if (lengthLookupTable_.empty()) lengthLookupTable_ = MeasureLengths();
    if (t == 0 || t == 1) return t;

    const std::vector<float>& table = lengthLookupTable_;
    const float length = t * table.back();
    // The search skips the first entry so that next[-1] exists. For lengths 0, 1, 3 and t = 0.5,
    // length is 1.5, next is entry 2, samples is 1 + 0.25, and the result 1.25 / 2 = 0.625.
    const auto next = std::lower_bound(table.begin() + 1, table.end(), length);
    if (next == table.end()) return 1;
    const float samples = static_cast<float>(next - table.begin() - 1) + Engine::InverseLerp(next[-1], *next, length);
    return samples / static_cast<float>(table.size() - 1);
}

CurvePtr UniformQuadraticBezier::Clone() const {
    const auto clone = CopyOf(*this);
    // With an empty table the clone measures itself on first use, so lengths taken before an edit
    // of the points are not carried over.
    clone->lengthLookupTable_.clear();
    return clone;
}

std::vector<float> UniformQuadraticBezier::MeasureLengths() const {
    // Samples the curve's own range, without window or transform.
    const auto at = [this](int sample) { return GetPointInternal(RatioAlong(sample, nDivision_)); };
    std::vector<float> lengths{0};
    for (int sample = 1; sample < nDivision_; ++sample) {
        lengths.push_back(lengths.back() + glm::distance(at(sample - 1), at(sample)));
    }
    return lengths;
}

}  // namespace Vellamir::Common
