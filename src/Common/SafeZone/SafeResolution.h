#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Transform3D;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

class SafeZoneHandler;

/// Scales the sprite of its object, in every frame, so that it looks as large at any depth as it would in the safe
/// zone.
class SafeResolution final : public Engine::Component {
public:
    /// Depth is measured from here, along its z axis. Without it, nothing is scaled.
    Engine::Handle<Engine::Transform3D> nearestCameraPlane;
    /// When empty, the first of the scene.
    Engine::Handle<SafeZoneHandler> safeZoneHandler;
    Engine::Vector3 scaleMultiplier{1};

    /// That of its sprite, or 100 when it has none.
    float PixelPerUnit() const;
    /// Throws when there is no handler, or its zone is at no distance.
    void UpdateToSafeResolution();

private:
    void OnFrame() override { UpdateToSafeResolution(); }
};

}  // namespace Vellamir::Common
