/*
 * Builds tweens for single properties of a shadow. Colour goes through the engine's ready-made
 * tint, while the numeric properties give the generic tween a getter and a setter.
 */
#include "Common/Adapters/Shadow/ShadowTweenExtensions.h"

#include "Engine/Animation/Tweens.h"

namespace Vellamir::Common::Shadow::Tweening {

using Engine::Shadow;
using Engine::Tween;
using Engine::Tweens::Property;

Tween ShadowTweenExtensions::DoColor(Shadow& shadow, Engine::Color endValue, float duration) {
    return Engine::Tweens::Tint(shadow, endValue, duration);
}

Tween ShadowTweenExtensions::DoOffsetDistance(Shadow& shadow, float endValue, float duration) {
    // The getter and setter must belong to the same property, because the tween reads through one
    // and writes through the other. The same holds for the pairs below.
    return Property(shadow, &Shadow::OffsetDistance, &Shadow::SetOffsetDistance, endValue, duration);
}

Tween ShadowTweenExtensions::DoOffsetAngle(Shadow& shadow, float endValue, float duration) {
    return Property(shadow, &Shadow::OffsetAngle, &Shadow::SetOffsetAngle, endValue, duration);
}

Tween ShadowTweenExtensions::DoSize(Shadow& shadow, float endValue, float duration) {
    return Property(shadow, &Shadow::Size, &Shadow::SetSize, endValue, duration);
}

Tween ShadowTweenExtensions::DoSpread(Shadow& shadow, float endValue, float duration) {
    return Property(shadow, &Shadow::Spread, &Shadow::SetSpread, endValue, duration);
}

}  // namespace Vellamir::Common::Shadow::Tweening
