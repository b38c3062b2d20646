#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Color.h"

namespace Vellamir::Common {
class ColorPalette;
}  // namespace Vellamir::Common

namespace Vellamir::Engine {
class SceneObject;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Adds the camera, and the gradient that fills the window behind everything else.
void AddBackdrop(Engine::SceneObject& scene);

/// The colours of the gradient from top to bottom, in both scenes. It follows `SetColors` at once.
std::shared_ptr<Common::ColorPalette> BackdropPalette();
/// Gives the palette the colours of the menu.
void ConfigureBackdropPalette(Common::ColorPalette& palette);
/// A blend of three colours, as a list for the palette. Every such list has the same length.
std::vector<Engine::Color> BackdropColors(Engine::Color top, Engine::Color middle, Engine::Color bottom);

}  // namespace Vellamir::WordSearch
