/*
 * Gives a straight segment as a curve, with exact derivatives that replace the differences taken
 * by the base class.
 */
#pragma once

#include "Common/Math/Geometry/Curves/ParametricCurve.h"

namespace Vellamir::Common {

/// A straight segment.
class Linear final : public ParametricCurve {
public:
    Engine::Vector3 start{};
    Engine::Vector3 end{};

    Linear() = default;
    Linear(Engine::Vector3 from, Engine::Vector3 to) : start(from), end(to) {}

    CurvePtr Clone() const override { return CopyOf(*this); }

private:
    Engine::Vector3 GetPointInternal(float t) const override { return Engine::Lerp(start, end, t); }
    // Its length is that of the segment, not 1.
    Engine::Vector3 GetTangentInternal(float /*t*/) const override { return end - start; }
    // The tangent is constant, so its derivative is zero.
    Engine::Vector3 GetCurvatureInternal(float /*t*/) const override { return {}; }
};

}  // namespace Vellamir::Common
