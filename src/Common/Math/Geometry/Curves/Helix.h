#pragma once

#include "Common/Math/Geometry/Curves/ParametricCurve.h"

namespace Vellamir::Common {

/// Winds up around the y axis.
class Helix final : public ParametricCurve {
public:
    float nRevolution = 4;
    /// By t: the radius along x, the height, and the radius along z. Tangents take it as constant.
    FunctionPtr parametric;

    Helix() : Helix(1, 1, 4) {}
    /// Keeps a clone.
    Helix(const IParametricFunction& size, float turns) : nRevolution(turns), parametric(size.Clone()) {}
    Helix(float radius, float length, float turns) : Helix(radius, radius, length, turns) {}
    Helix(float width, float height, float length, float turns);

    CurvePtr Clone() const override;

private:
    Engine::Vector3 GetPointInternal(float t) const override;
    Engine::Vector3 GetTangentInternal(float t) const override;
    Engine::Vector3 GetCurvatureInternal(float t) const override;
    Engine::Vector3 SizeAt(float t) const;
};

}  // namespace Vellamir::Common
