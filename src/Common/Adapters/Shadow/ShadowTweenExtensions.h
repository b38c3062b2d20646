#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Shadow.h"

namespace Vellamir::Common::Shadow::Tweening {

/// Tweens of a shadow's properties. The shadow owns them, so `Tween::KillAll(shadow)` stops them.
namespace ShadowTweenExtensions {

Engine::Tween DoColor(Engine::Shadow& shadow, Engine::Color endValue, float duration);
Engine::Tween DoOffsetDistance(Engine::Shadow& shadow, float endValue, float duration);
Engine::Tween DoOffsetAngle(Engine::Shadow& shadow, float endValue, float duration);
Engine::Tween DoSize(Engine::Shadow& shadow, float endValue, float duration);
Engine::Tween DoSpread(Engine::Shadow& shadow, float endValue, float duration);

}  // namespace ShadowTweenExtensions

}  // namespace Vellamir::Common::Shadow::Tweening
