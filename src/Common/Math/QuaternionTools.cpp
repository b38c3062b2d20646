/*
 * Reduces smoothing between two rotations to one number, the angle left to the target. DampToZero
 * shrinks that angle by a frame's step, and SmoothDamp turns by the matching share of the way.
 */
#include "Common/Math/QuaternionTools.h"

#include <algorithm>
#include <cmath>

#include "Engine/Time/Time.h"

namespace Vellamir::Common::QuaternionTools {
namespace {

/// The exact step of a critically damped spring at a positive `distance` from its rest, stopped from overshooting.
float DampToZero(float distance, float& velocity, float smoothTime, float delta) {
    constexpr float MinSmoothTime = 1e-4F;
    // The lower bound keeps omega finite when smoothTime is 0 or negative.
    const float omega = 2 / std::max(smoothTime, MinSmoothTime);
    const float decay = std::exp(-omega * delta);
    const float drift = (velocity + omega * distance) * delta;
    const float next = (distance + drift) * decay;
    // The velocity is that of the distance, so it is negative while closing in; on arrival it is
    // cleared.
    velocity = next > 0 ? (velocity - omega * drift) * decay : 0;
    return std::max(next, 0.0F);
}

}  // namespace

Engine::Quaternion SmoothDamp(Engine::Quaternion current, Engine::Quaternion target, float& angularVelocity,
                              float smoothTime) {
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float closeness = std::abs(glm::dot(current, target));
    // Within about 0.16 degrees it snaps, which also keeps the division by the angle below away
    // from 0.
    if (closeness > 0.999999F) return target;
    const float angle = glm::degrees(2 * std::acos(closeness));
    const float newAngle = DampToZero(angle, angularVelocity, smoothTime, Engine::Time::Delta());
    // Going from 40 degrees left to 30 is a quarter of the way.
    return glm::slerp(current, target, Engine::Clamp01(1 - newAngle / angle));
}

}  // namespace Vellamir::Common::QuaternionTools
