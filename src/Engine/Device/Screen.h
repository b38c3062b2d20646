#pragma once

#include "Engine/Math/Rect.h"

/// The window as the game sees it. World units are logical pixels: y is up, and the logical screen runs from (0, 0) to
/// `LogicalSize`. It is fitted into the middle of the window, which may show more on two of its sides.
namespace Vellamir::Engine::Screen {

inline constexpr Vector2 LogicalSize{1080, 1920};
inline constexpr Rect LogicalRect{{0, 0}, LogicalSize};

Vector2Int PixelSize();
/// Set by the platform. Sizes below 1 count as 1.
void SetPixelSize(Vector2Int size);
/// Window pixels to a logical pixel.
float PixelScale();
/// The whole window, in world units.
Rect VisibleRect();

/// Window pixels count from the top left.
Vector2 PixelToWorld(Vector2 pixel);
Vector2 WorldToPixel(Vector2 world);

}  // namespace Vellamir::Engine::Screen
