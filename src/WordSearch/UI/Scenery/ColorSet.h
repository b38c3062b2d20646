/*
 * Holds the colours that belong to a background in two forms: an asset that shares a palette
 * through a pointer, and a plain record that keeps its color set as text and its colours by value.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {
class ColorPalette;
}

namespace Vellamir::WordSearch {

/// The colours that a designer pairs with a background.
class ColorSet final : public Engine::Asset {
public:
    Engine::Color mainColor;
    Engine::Color highlightColor;
    std::shared_ptr<Common::ColorPalette> colorPalette;
    std::string backgroundID;
};

struct BackgroundData {
    std::string ID;
    std::string ColorSet;
    Engine::Color MainColor;
    Engine::Color HighlightColor;
    std::vector<Engine::Color> SelectingColors;
};

}  // namespace Vellamir::WordSearch
