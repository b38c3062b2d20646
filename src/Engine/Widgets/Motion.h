#pragma once

#include "Engine/Input/PointerHandlers.h"

/// The feel that scroll and page views share.
namespace Vellamir::Engine::Motion {

/// Closer than this, something has arrived.
inline constexpr float RestDistance = 0.25F;

/// The unscaled length of this frame, capped so that the long frame that ends an idle spell causes no jump.
float Delta();
/// Eases towards `target`, at `rate` per second, and does reach it.
float Approach(float value, float target, float rate, float seconds);
/// How far content follows a pull of `distance` beyond its end: less and less, and never as far as `viewSize`.
float Resisted(float distance, float viewSize);
/// The pull that `Resisted` turns into `distance`, for content that is caught beyond its end.
float Unresisted(float distance, float viewSize);
/// A drag's step in the space of `object`; zero at scale 0.
Vector2 LocalDelta(const SceneObject& object, const PointerEvent& event);

}  // namespace Vellamir::Engine::Motion
