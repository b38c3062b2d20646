#pragma once

#include "Engine/Math/Math.h"

namespace Vellamir::Common::QuaternionTools {

/// This frame's step of a critically damped turn that reaches `target` in about `smoothTime`. Keep `angularVelocity`,
/// in degrees a second, between calls.
Engine::Quaternion SmoothDamp(Engine::Quaternion current, Engine::Quaternion target, float& angularVelocity,
                              float smoothTime);

}  // namespace Vellamir::Common::QuaternionTools
