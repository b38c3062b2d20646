/*
 * Converts the zone's size in pixels to a half height in world units and gives it to the camera,
 * directly as the orthographic size or, for a perspective camera, as an angle. Setters store their
 * value before they refit, so a fit reads the current settings. A fit that succeeds ends by
 * raising the event. `Reset` goes the other way, from camera to zone, and raises nothing.
 */
#include "Common/SafeZone/SafeZoneHandler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Common/Math/Geometry/Checks.h"
#include "Engine/Device/Screen.h"
#include "Engine/World/Camera.h"

namespace Vellamir::Common {

void SafeZoneHandler::SetSize(Engine::Vector2 value) {
    settings_.size = value;
    UpdateCameraSize();
}

void SafeZoneHandler::SetPixelsPerUnit(int value) {
    settings_.pixelsPerUnit = value;
    UpdateCameraSize();
}

void SafeZoneHandler::SetDistance(float value) {
    settings_.distance = value;
    // What an orthographic camera shows does not depend on distance.
    if (!Camera().orthographic) UpdateCameraSize();
}

void SafeZoneHandler::SetResizeOnScreenResized(bool value) {
    settings_.resizeOnScreenResized = value;
    SetEnabled(value);
    if (value) UpdateCameraSize();
}

Engine::Camera& SafeZoneHandler::Camera() const {
    return *Get<Engine::Camera>();
}

void SafeZoneHandler::UpdateCameraSize() {
    if (Camera().orthographic) {
        UpdateOrthographicSize();
    } else {
        UpdateFieldOfView();
    }
    OnCameraSizeUpdated.Raise(*this);
}

float SafeZoneHandler::GetCurrentHeight() const {
    return Camera().FrustumHeight(Distance());
}

void SafeZoneHandler::Reset() {
    const Engine::Camera& camera = Camera();
    // Set before the height is taken, because `GetCurrentHeight` reads it. Planes at 1 and 9 give
    // 5.
    if (!camera.orthographic) settings_.distance = std::midpoint(camera.nearClipPlane, camera.farClipPlane);
    const float height = camera.orthographic ? 2 * camera.orthographicSize : GetCurrentHeight();
    // An orthographic size of 5, an aspect of 2 and 100 pixels per unit give a zone of 2000 by
    // 1000.
    settings_.size = Engine::Vector2(camera.Aspect(), 1) * height * static_cast<float>(PixelsPerUnit());
}

void SafeZoneHandler::OnStarted() {
    UpdateCameraSize();
    SetResizeOnScreenResized(ResizeOnScreenResized());
}

void SafeZoneHandler::OnFrame() {
    if (screenSize_ != Engine::Screen::PixelSize()) UpdateCameraSize();
}

void SafeZoneHandler::UpdateOrthographicSize() {
    Camera().orthographicSize = FittingHalfHeight();
    screenSize_ = Engine::Screen::PixelSize();
}

void SafeZoneHandler::UpdateFieldOfView() {
    const float slope = FittingHalfHeight() / RequireNonZero(Distance(), "The distance of the safe zone");
    // The slope is the tangent of half the vertical angle: a half height of 5 at distance 5 gives
    // 1, and so 90 degrees.
    Camera().fieldOfView = glm::degrees(2 * std::atan(slope));
}

float SafeZoneHandler::FittingHalfHeight() const {
    // Width over aspect is the height at which the view is just wide enough, and the larger need
    // wins. For 1920 by 1080 on an aspect of 1.5 that is 1280, or 6.4 units at 100 pixels per
    // unit.
    const float pixels = RequireNonZero(std::max(Width() / Camera().Aspect(), Height()), "The size of the safe zone");
    return pixels / (2 * RequireNonZero(static_cast<float>(PixelsPerUnit()), "The number of pixels in a unit"));
}

}  // namespace Vellamir::Common
