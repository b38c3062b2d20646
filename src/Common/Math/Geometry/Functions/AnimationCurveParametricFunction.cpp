/*
 * Reads three animation curves at the first parameter and joins the results into one vector.
 */
#include "Common/Math/Geometry/Functions/AnimationCurveParametricFunction.h"

namespace Vellamir::Common {

AnimationCurveParametricFunction::AnimationCurveParametricFunction(const AnimationCurvePtr& x,
                                                                   const AnimationCurvePtr& y,
                                                                   const AnimationCurvePtr& z)
    : xCurve(AnimationCurveExtender::Clone(x)),
      yCurve(AnimationCurveExtender::Clone(y)),
      zCurve(AnimationCurveExtender::Clone(z)) {}

Engine::Vector3 AnimationCurveParametricFunction::GetValue(Parameters ts) const {
    // The curves are public fields and may have been set to null since construction, so they are
    // checked at each call.
    const auto at = [&](const AnimationCurvePtr& curve) { return Required(curve, "An axis curve").Evaluate(ts[0]); };
    return {at(xCurve), at(yCurve), at(zCurve)};
}

FunctionPtr AnimationCurveParametricFunction::Clone() const {
    // The constructor does the cloning, so the fields can be passed as they are. A null one throws
    // there.
    return std::make_shared<AnimationCurveParametricFunction>(xCurve, yCurve, zCurve);
}

}  // namespace Vellamir::Common
