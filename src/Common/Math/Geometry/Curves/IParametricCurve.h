#pragma once

#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// A path through space, run from t = 0 to t = 1.
class IParametricCurve {
public:
    virtual ~IParametricCurve() = default;

    virtual float Length() const = 0;
    virtual Engine::Vector3 Centroid() const = 0;
    virtual Engine::Vector3 GetPoint(float t) const = 0;
    /// Not normalised.
    virtual Engine::Vector3 GetTangent(float t) const = 0;
    virtual Engine::Vector3 GetNormal(float t) const = 0;
    /// Takes z along the tangent, and y towards the normal.
    virtual Engine::Quaternion GetRotation(float t) const = 0;
    /// The same, looking back along the curve.
    virtual Engine::Quaternion GetInverseRotation(float t) const = 0;
};

}  // namespace Vellamir::Common
