#pragma once

#include "Common/Math/Geometry/Functions/IParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

/// Goes once around an ellipse in the xy plane, from x towards y.
class EllipseParametricFunction final : public CopyableFunction<EllipseParametricFunction> {
public:
    /// In degrees.
    float startAngle = 0;
    /// The two radii.
    float width = 1;
    float height = 1;

    EllipseParametricFunction() = default;
    EllipseParametricFunction(float degrees, float xRadius, float yRadius)
        : startAngle(degrees), width(xRadius), height(yRadius) {}

    Engine::Vector3 GetValue(Parameters ts) const override {
        return {Engine::Vector2(width, height) * OnUnitCircle(ts[0], startAngle), 0};
    }
};

}  // namespace Vellamir::Common
