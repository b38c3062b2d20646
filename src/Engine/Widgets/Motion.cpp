/*
 * Supplies the shared arithmetic of moving content: a capped frame time, an easing, and the
 * resistance to a pull together with its inverse. It keeps no state, so callers hold their own
 * positions.
 */
#include "Engine/Widgets/Motion.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

/// How much of the start of a pull the content follows.
constexpr float Give = 0.5F;

}  // namespace

float Motion::Delta() {
    return std::min(Time::UnscaledDelta(), 1.0F / 30);
}

float Motion::Approach(float value, float target, float rate, float seconds) {
    // Exponential decay makes two half steps equal one whole step, so the speed does not hang on
    // the frame rate. The decay alone would never arrive, hence the snap.
    const float left = (value - target) * std::exp(-rate * seconds);
    return std::abs(left) < RestDistance ? target : target + left;
}

float Motion::Resisted(float distance, float viewSize) {
    // With a view of 100, a pull of 100 gives 50 / 1.5, about 33; Unresisted turns that back into
    // 100.
    return viewSize > 0 ? distance * Give / (1 + std::abs(distance) * Give / viewSize) : 0;
}

float Motion::Unresisted(float distance, float viewSize) {
    // From `viewSize` on there is no pull to find, so the distance is returned as it is.
    return std::abs(distance) < viewSize ? distance / Give / (1 - std::abs(distance) / viewSize) : distance;
}

Vector2 Motion::LocalDelta(const SceneObject& object, const PointerEvent& event) {
    const auto toLocal = object.LocalToWorld().Inverse();
    return toLocal ? toLocal->Direction(event.delta) : Vector2{};
}

}  // namespace Vellamir::Engine
