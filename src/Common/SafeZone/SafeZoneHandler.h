#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Camera;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// Zooms the camera of its object so that a rectangle just fits in view, whatever the shape of the screen. It fits when
/// it starts and when a setter changes the zone; a fit throws when the zone or its distance has no size.
class SafeZoneHandler final : public Engine::Component {
public:
    /// How it starts.
    struct Settings {
        /// In pixels.
        Engine::Vector2 size{};
        /// How far in front of a perspective camera the zone must fit.
        float distance = 0;
        int pixelsPerUnit = 100;
        bool resizeOnScreenResized = false;
    };

    Engine::Event<SafeZoneHandler&> OnCameraSizeUpdated;

    SafeZoneHandler() : SafeZoneHandler(Settings{}) {}
    explicit SafeZoneHandler(Settings settings) : settings_(settings) {}

    Engine::Vector2 Size() const { return settings_.size; }
    void SetSize(Engine::Vector2 value);
    float Width() const { return Size().x; }
    void SetWidth(float value) { SetSize({value, Height()}); }
    float Height() const { return Size().y; }
    void SetHeight(float value) { SetSize({Width(), value}); }
    int PixelsPerUnit() const { return settings_.pixelsPerUnit; }
    void SetPixelsPerUnit(int value);
    float Distance() const { return settings_.distance; }
    void SetDistance(float value);
    /// Enables the component. It then refits an orthographic camera after a resize, and any other in every frame.
    bool ResizeOnScreenResized() const { return settings_.resizeOnScreenResized; }
    void SetResizeOnScreenResized(bool value);

    /// Throws when its object has none.
    Engine::Camera& Camera() const;
    void UpdateCameraSize();
    /// What the field of view spans at `Distance`, in world units.
    float GetCurrentHeight() const;
    /// Takes what the camera sees now as the zone; for a perspective one, halfway between its clipping planes.
    void Reset();

private:
    void OnStarted() override;
    void OnFrame() override;
    void UpdateOrthographicSize();
    void UpdateFieldOfView();
    /// Half the height, in world units, of the smallest view that holds the zone.
    float FittingHalfHeight() const;

    Settings settings_;
    /// At the last orthographic fit.
    Engine::Vector2Int screenSize_{};
};

}  // namespace Vellamir::Common
