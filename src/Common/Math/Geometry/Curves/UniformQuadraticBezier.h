#pragma once

#include <algorithm>
#include <vector>

#include "Common/Math/Geometry/Curves/QuadraticBezier.h"

namespace Vellamir::Common {

/// A Bézier curve run at an even speed. It measures itself on first use; after changing its points or `NDivision`,
/// call `ComputeLengthLookupTable`.
class UniformQuadraticBezier final : public QuadraticBezier {
public:
    UniformQuadraticBezier() = default;
    UniformQuadraticBezier(Point start, Point startHandle, Point end, Point endHandle,
                           int nDivision = DefaultPrecision);

    /// The number of samples it is measured with.
    int NDivision() const { return nDivision_; }
    void SetNDivision(int value) { nDivision_ = std::max(3, value); }

    void ComputeLengthLookupTable() { lengthLookupTable_ = MeasureLengths(); }
    /// The parameter at which the curve has covered the ratio `t` of its length.
    float GetUniformRatio(float t) const;

    float GetClampedT(float t) const override { return GetUniformRatio(WindowAt(t)); }
    CurvePtr Clone() const override;

private:
    std::vector<float> MeasureLengths() const;

    int nDivision_ = DefaultPrecision;
    /// The length up to each sample.
    mutable std::vector<float> lengthLookupTable_;
};

}  // namespace Vellamir::Common
