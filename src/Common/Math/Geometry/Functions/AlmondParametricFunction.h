#pragma once

#include "Common/Math/Geometry/Functions/AnimationCurveExtender.h"
#include "Common/Math/Geometry/Functions/IParametricFunction.h"

namespace Vellamir::Common {

/// An almond-shaped section in the xy plane. The first parameter goes around it; its width and its two bulges vary with
/// the second.
class AlmondParametricFunction final : public IParametricFunction {
public:
    /// In degrees.
    float startAngle = 0;

    AlmondParametricFunction() = default;
    /// Keeps the given curves themselves.
    AlmondParametricFunction(float degrees, AnimationCurvePtr width, AnimationCurvePtr xCoeff,
                             AnimationCurvePtr yCoeff);

    // The setters keep a clone, and throw for null.

    const AnimationCurvePtr& Width() const { return width_; }
    void SetWidth(const AnimationCurvePtr& value) { width_ = Adopt(value); }
    const AnimationCurvePtr& XCoeff() const { return xCoeff_; }
    void SetXCoeff(const AnimationCurvePtr& value) { xCoeff_ = Adopt(value); }
    const AnimationCurvePtr& YCoeff() const { return yCoeff_; }
    void SetYCoeff(const AnimationCurvePtr& value) { yCoeff_ = Adopt(value); }

    Engine::Vector3 GetValue(Parameters ts) const override;
    FunctionPtr Clone() const override;

private:
    static AnimationCurvePtr Adopt(const AnimationCurvePtr& curve);

    AnimationCurvePtr width_ = AnimationCurveExtender::Constant(0.5F);
    AnimationCurvePtr xCoeff_ = AnimationCurveExtender::Constant(0.07F);
    AnimationCurvePtr yCoeff_ = AnimationCurveExtender::Constant(0.25F);
};

}  // namespace Vellamir::Common
