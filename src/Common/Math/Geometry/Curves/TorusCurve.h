#pragma once

#include "Common/Math/Geometry/Curves/ParametricCurve.h"

namespace Vellamir::Common {

/// Winds around a torus that lies in the xz plane. It has no curvature to give.
class TorusCurve final : public ParametricCurve {
public:
    float majorRadius = 3;
    float minorRadius = 1;
    float nMajorRevolution = 1;
    float nMinorRevolution = 10;

    TorusCurve() = default;
    TorusCurve(float ringRadius, float tubeRadius, float ringTurns, float tubeTurns)
        : majorRadius(ringRadius), minorRadius(tubeRadius), nMajorRevolution(ringTurns), nMinorRevolution(tubeTurns) {}

    CurvePtr Clone() const override { return CopyOf(*this); }

private:
    Engine::Vector3 GetPointInternal(float t) const override;
    Engine::Vector3 GetTangentInternal(float t) const override;
    Engine::Vector3 GetCurvatureInternal(float t) const override;
};

}  // namespace Vellamir::Common
