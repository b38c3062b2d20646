/*
 * Maps world points into view space, then to viewport fractions, then to interface units.
 * Perspective and orthographic cameras differ just in the height that spans the viewport.
 */
#include "Engine/World/Camera.h"

#include <cmath>

#include "Engine/Device/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Engine {

Handle<Camera> Camera::Main() {
    return Stage::FindFirst<Camera>();
}

float Camera::Aspect() const {
    const Vector2 size = Screen::PixelSize();
    return size.x / size.y;
}

float Camera::FrustumHeight(float distance) const {
    // At 60 degrees and distance 10 this is 2 * 10 * tan(30°), about 11.5.
    return 2 * distance * std::tan(glm::radians(fieldOfView) / 2);
}

Matrix4 Camera::WorldToView() const {
    const auto transform = Owner().GetInParents<Transform3D>();
    return transform ? glm::inverse(Trs(transform->Position(), transform->Rotation())) : Identity;
}

Vector2 Camera::ViewToViewport(Vector3 point) const {
    const float height = orthographic ? 2 * orthographicSize : FrustumHeight(point.z);
    // A perspective point needs z above 0, because the height is a divisor. With orthographicSize
    // 5 and aspect 2, x = 5 gives 5 / 20 + 0.5 = 0.75.
    return Vector2(point) / Vector2(height * Aspect(), height) + 0.5F;
}

Vector2 Camera::WorldToScreen(Vector3 point) const {
    return Screen::VisibleRect().PointAt(ViewToViewport(TransformPoint(WorldToView(), point)));
}

}  // namespace Vellamir::Engine
