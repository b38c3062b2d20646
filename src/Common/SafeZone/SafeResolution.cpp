/*
 * Sets the object's scale in proportion to its depth in front of the camera plane, measured
 * against the safe zone's distance and pixels per unit.
 */
#include "Common/SafeZone/SafeResolution.h"

#include "Common/Math/Geometry/Checks.h"
#include "Common/SafeZone/SafeZoneHandler.h"
#include "Engine/Scene/Stage.h"
#include "Engine/World/SpriteRenderer.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Common {

float SafeResolution::PixelPerUnit() const {
    const auto renderer = Get<Engine::SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->pixelsPerUnit : Engine::SpriteRenderer::DefaultPixelsPerUnit;
}

void SafeResolution::UpdateToSafeResolution() {
    if (!nearestCameraPlane) return;
    // The handler found here is kept, so later frames need no search.
    if (!safeZoneHandler) safeZoneHandler = Engine::Stage::FindFirst<SafeZoneHandler>();

    Engine::Transform3D& own = Engine::Transform3D::Of(Owner());
    const float depth = glm::dot(nearestCameraPlane->Forward(), own.Position() - nearestCameraPlane->Position());
    const float reference = safeZoneHandler->Distance() * static_cast<float>(safeZoneHandler->PixelsPerUnit());
    // At depth 20 with 100 pixels per unit, and a zone at distance 10 with 100, the scale is 2000
    // / 1000 = 2 times the multiplier.
    own.localScale = scaleMultiplier * depth * PixelPerUnit() / RequireNonZero(reference, "The safe zone's depth");
}

}  // namespace Vellamir::Common
