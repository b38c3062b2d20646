/*
 * A vector function driven by three editable curves, which are read at the first parameter alone.
 */
#pragma once

#include "Common/Math/Geometry/Functions/AnimationCurveExtender.h"
#include "Common/Math/Geometry/Functions/IParametricFunction.h"

namespace Vellamir::Common {

/// One animation curve for each component.
class AnimationCurveParametricFunction final : public IParametricFunction {
public:
    // Assigning to a field shares the curve with its other holders, whereas the constructor clones
    // it.
    AnimationCurvePtr xCurve = AnimationCurveExtender::Constant(1);
    AnimationCurvePtr yCurve = AnimationCurveExtender::Constant(1);
    AnimationCurvePtr zCurve = AnimationCurveExtender::Constant(1);

    AnimationCurveParametricFunction() = default;
    /// Keeps clones.
    AnimationCurveParametricFunction(const AnimationCurvePtr& x, const AnimationCurvePtr& y,
                                     const AnimationCurvePtr& z);

    Engine::Vector3 GetValue(Parameters ts) const override;
    // Not left to CopyableFunction, whose plain copy would share the curves, so that editing a key
    // would change both functions.
    FunctionPtr Clone() const override;
};

}  // namespace Vellamir::Common
