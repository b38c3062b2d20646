#pragma once

#include <utility>

#include "Common/Math/Geometry/Curves/PointSpline.h"

namespace Vellamir::Common {

/// One Bézier curve over all the control points. It has no curvature to give.
class BezierSpline final : public PointSpline {
public:
    BezierSpline() = default;
    explicit BezierSpline(Points samples) : PointSpline(std::move(samples)) {}
    BezierSpline(Points controls, int slices, bool closed);

    void GenerateSpline() override;
    CurvePtr Clone() const override { return SamplesOf(*this); }

private:
    Engine::Vector3 GetCurvatureInternal(float t) const override;
};

}  // namespace Vellamir::Common
