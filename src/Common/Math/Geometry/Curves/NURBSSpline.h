#pragma once

#include "Common/Math/Geometry/Curves/PointSpline.h"

namespace Vellamir::Common {

/// A B-spline with uniform knots and equal weights.
class NURBSSpline final : public PointSpline {
public:
    /// The degree of its polynomials.
    int order;

    NURBSSpline(Points controls, int slices, bool closed, int degree);

    /// Pads the control points with `order` copies of each end, as the constructor does.
    void RebuildControlPoints();
    void GenerateSpline() override;
    /// The exact point; outside 0..1, the nearer end.
    Engine::Vector3 GetCurve(float t) const;
    float BasisFunction(int j, int k, float t) const;
    float KnotVector(int j) const;
    CurvePtr Clone() const override { return CopyOf(*this); }
};

}  // namespace Vellamir::Common
