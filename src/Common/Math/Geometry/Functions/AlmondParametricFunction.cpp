/*
 * Shapes a unit circle into an almond: the first parameter picks the point on the circle, and the
 * width and bulge curves, read at the second, stretch it.
 */
#include "Common/Math/Geometry/Functions/AlmondParametricFunction.h"

#include <algorithm>
#include <utility>

#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

AlmondParametricFunction::AlmondParametricFunction(float degrees, AnimationCurvePtr width, AnimationCurvePtr xCoeff,
                                                   AnimationCurvePtr yCoeff)
    : startAngle(degrees), width_(std::move(width)), xCoeff_(std::move(xCoeff)), yCoeff_(std::move(yCoeff)) {}

Engine::Vector3 AlmondParametricFunction::GetValue(Parameters ts) const {
    const auto at = [&](const AnimationCurvePtr& curve) {
        return Required(curve, "An almond's curve").Evaluate(ts[1]);
    };
    const Engine::Vector2 around = OnUnitCircle(1 - ts[0], startAngle);
    const Engine::Vector2 bulge(at(xCoeff_), at(yCoeff_));
    // Brings the larger bulge back to unit size. With the default curves and start angle the
    // extent is 1.25, and y runs from -1 (1.25 / 1.25) to 0.6 (0.75 / 1.25).
    const float extent = RequireNonZero(std::max(bulge.x, bulge.y) + 1, "The extent of an almond");
    return {Engine::Vector2(around.x * at(width_), -around.y) * (around.y * bulge + 1.0F) / extent, 0};
}

FunctionPtr AlmondParametricFunction::Clone() const {
    using AnimationCurveExtender::Clone;
    // The constructor keeps the pointers it gets, so the curves must be cloned first to be
    // independent.
    return std::make_shared<AlmondParametricFunction>(startAngle, Clone(width_), Clone(xCoeff_), Clone(yCoeff_));
}

AnimationCurvePtr AlmondParametricFunction::Adopt(const AnimationCurvePtr& curve) {
    // Checked before cloning, so that a setter reports a bad argument and not a missing object.
    if (!curve) throw Engine::ArgumentError("Cannot assign a null animation curve");
    return AnimationCurveExtender::Clone(curve);
}

}  // namespace Vellamir::Common
