#pragma once

#include "Engine/Device/Screen.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Makes a root canvas fill the logical screen, which the window then scales.
class CanvasScaler final : public Component {
public:
    Vector2 ReferenceResolution() const { return Screen::LogicalSize; }
    /// Window pixels to a unit of the canvas.
    float ScaleFactor() const { return Screen::PixelScale(); }

private:
    void OnCreated() override { Owner().Stretch(); }
};

}  // namespace Vellamir::Engine
