#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

class ColorPalette;

using ColorPaletteEventHandler = Engine::Event<ColorPalette&>;

/// An ordered list of colours that tells those who draw from it when it changes.
class ColorPalette : public Engine::Asset {
public:
    ColorPaletteEventHandler OnChanged;
    /// Writing here tells nobody: use `SetColors`, or call `OnEdited` afterwards.
    std::vector<Engine::Color> colors;

    int NColor() const { return static_cast<int>(colors.size()); }
    /// The index is clamped. Throws when the palette is empty.
    Engine::Color GetColor(int index) const;
    /// The last colour at or before `ratio`, the first being at 0 and the last at 1.
    Engine::Color GetColor(float ratio) const;

    /// Replaces all colours and raises `OnChanged`.
    void SetColors(std::vector<Engine::Color> value);
    /// Blends the colours strictly between the two and raises `OnChanged`. Does nothing for an index out of range.
    void FillTilesWithColorLerp(int startIndex, int lastIndex);
    void OnEdited() { OnChanged.Raise(*this); }
};

}  // namespace Vellamir::Common
