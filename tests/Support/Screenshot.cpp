/*
 * Renders the scene once, on construction, and answers colour questions from that bitmap. Later
 * changes to the scene do not show in it.
 */
#include "Support/Screenshot.h"

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Platform/Drawing/Renderer.h"

namespace Vellamir::Testing {

using namespace Engine;

Screenshot::Screenshot() : pixels_(Platform::RenderScene()) {}

Color Screenshot::At(Vector2 worldPoint) const {
    const Vector2 pixel = Screen::WorldToPixel(worldPoint);
    if (!Rect{{}, pixels_.Size()}.Contains(pixel)) throw OutOfRangeError("The point is outside the window");
    // Rounds down to the pixel that holds the point: (10.7, 3.2) reads (10, 3).
    return Color::Hex(pixels_.At(FloorToInt(pixel.x), FloorToInt(pixel.y)));
}

testing::AssertionResult Screenshot::Shows(Vector2 worldPoint, Color color) const {
    const Color shown = At(worldPoint);
    const Color error = shown - color;
    // Each channel may be off by 5 steps of 255 (0.0196) but not 6 (0.0235). Alpha is not
    // compared.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.02F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) shows ({:.2f}, {:.2f}, {:.2f})", worldPoint.x,
                                                      worldPoint.y, shown.r, shown.g, shown.b);
}

}  // namespace Vellamir::Testing
