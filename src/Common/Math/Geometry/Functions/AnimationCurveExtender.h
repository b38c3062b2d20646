#pragma once

#include <memory>

#include "Engine/Math/Curve.h"

namespace Vellamir::Common {

using AnimationCurvePtr = std::shared_ptr<Engine::Curve>;

namespace AnimationCurveExtender {

/// Two keys of that value, at 0 and 1.
AnimationCurvePtr Constant(float value);
/// Throws `MissingObjectError` for null.
AnimationCurvePtr Clone(const AnimationCurvePtr& toClone);
/// The slope at `t`; outside 0..1, the out tangent of the key at that end. Throws there when the curve has no key.
float EvaluateTangent(const Engine::Curve& curve, float t);

}  // namespace AnimationCurveExtender

}  // namespace Vellamir::Common
