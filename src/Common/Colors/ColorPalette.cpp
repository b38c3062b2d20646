/*
 * Looks up colours by index or ratio and rewrites them in bulk, raising the change event after the
 * new colours are in place.
 */
#include "Common/Colors/ColorPalette.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common {

Engine::Color ColorPalette::GetColor(int index) const {
    // An empty palette would give the clamp an upper bound of -1, below its lower one.
    if (colors.empty()) throw Engine::OutOfRangeError("The palette has no colour");
    return colors[std::clamp(index, 0, NColor() - 1)];
}

Engine::Color ColorPalette::GetColor(float ratio) const {
    // With 5 colours, a ratio of 0.6 gives 4 * 0.6 = 2.4 and so index 2. Ratios outside 0 to 1 end
    // up clamped.
    return GetColor(Engine::ToInt(static_cast<float>(NColor() - 1) * ratio));
}

void ColorPalette::SetColors(std::vector<Engine::Color> value) {
    colors = std::move(value);
    OnChanged.Raise(*this);
}

void ColorPalette::FillTilesWithColorLerp(int startIndex, int lastIndex) {
    if (startIndex < 0 || lastIndex >= NColor()) return;
    // Indices 2 and 6 give a span of 4, so 3, 4 and 5 get ratios 0.25, 0.5 and 0.75. Reversed or
    // equal indices give 0: no colour changes, yet the event is raised.
    const int span = std::max(lastIndex, startIndex) - startIndex;
    for (int step = 1; step < span; ++step) {
        const float ratio = static_cast<float>(step) / static_cast<float>(span);
        colors[startIndex + step] = Engine::Lerp(colors[startIndex], colors[lastIndex], ratio);
    }
    OnChanged.Raise(*this);
}

}  // namespace Vellamir::Common
