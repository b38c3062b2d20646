/*
 * Builds, copies and differentiates animation curves; the two that return a curve make a new one
 * at each call.
 */
#include "Common/Math/Geometry/Functions/AnimationCurveExtender.h"

#include "Common/Math/Geometry/Checks.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

AnimationCurvePtr AnimationCurveExtender::Constant(float value) {
    return std::make_shared<Engine::Curve>(Engine::Curve::Linear(0, value, 1, value));
}

AnimationCurvePtr AnimationCurveExtender::Clone(const AnimationCurvePtr& toClone) {
    return std::make_shared<Engine::Curve>(Required(toClone, "The animation curve"));
}

float AnimationCurveExtender::EvaluateTangent(const Engine::Curve& curve, float t) {
    const float next = t + 0.001F;
    // A forward difference, divided by the step that float rounding really left. Just below 1 the
    // step would pass the end, so from there on the last key's out tangent is used.
    if (t >= 0 && next <= 1) return (curve.Evaluate(next) - curve.Evaluate(t)) / (next - t);
    if (curve.Keys().empty()) throw Engine::OutOfRangeError("The animation curve has no key");
    return (t < 0 ? curve.Keys().front() : curve.Keys().back()).outTangent;
}

}  // namespace Vellamir::Common
