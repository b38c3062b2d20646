#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Shows the 3D world over the whole window, looking along the z axis of its object.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;

    /// The first of the scene; empty when there is none.
    static Handle<Camera> Main();

    /// The window's width over its height.
    float Aspect() const;
    /// What `fieldOfView` spans at that distance.
    float FrustumHeight(float distance) const;

    /// In view space, z is the distance in front of the camera. Its scale is ignored.
    Matrix4 WorldToView() const;
    /// (0, 0) is the window's bottom-left corner and (1, 1) its top-right.
    Vector2 ViewToViewport(Vector3 point) const;
    /// Where a point of the 3D world shows, in the units of the interface.
    Vector2 WorldToScreen(Vector3 point) const;
};

}  // namespace Vellamir::Engine
