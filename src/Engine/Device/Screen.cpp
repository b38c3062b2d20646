/*
 * Derives every conversion between window pixels and world units from one size stored per run, so
 * a single `SetPixelSize` changes them all.
 */
#include "Engine/Device/Screen.h"

#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine::Screen {
namespace {

struct State {
    Vector2Int pixelSize{LogicalSize};
};

}  // namespace

Vector2Int PixelSize() {
    return PerRun<State>().pixelSize;
}

void SetPixelSize(Vector2Int size) {
    // At least 1 each way keeps `PixelScale` above zero, since others divide by it.
    PerRun<State>().pixelSize = glm::max(size, 1);
}

float PixelScale() {
    const Vector2 ratio = Vector2(PixelSize()) / LogicalSize;
    return std::min(ratio.x, ratio.y);
}

Rect VisibleRect() {
    // In a window of 1080 by 2400 the scale is 1, and 240 units are added above and below.
    return LogicalRect.Grown((Vector2(PixelSize()) / PixelScale() - LogicalSize) * 0.5F);
}

Vector2 PixelToWorld(Vector2 pixel) {
    const Rect visible = VisibleRect();
    return Vector2(visible.min.x, visible.max.y) + Vector2(pixel.x, -pixel.y) / PixelScale();
}

Vector2 WorldToPixel(Vector2 world) {
    const Rect visible = VisibleRect();
    return Vector2(world.x - visible.min.x, visible.max.y - world.y) * PixelScale();
}

}  // namespace Vellamir::Engine::Screen
