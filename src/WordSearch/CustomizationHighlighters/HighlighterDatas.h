#pragma once

#include <string>
#include <vector>

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Math/Color.h"

namespace Vellamir::WordSearch {

/// One look of a highlight bar: a colour, and perhaps a pattern tiled over it.
struct HighlighterTextureDatas {
    Engine::Color backgroundColor;
    Engine::Sprite texture;
    Engine::Color textureColor;
    float texturePixelsPerUnitMultiplier = 1;

    Engine::Color BackgroundColor() const { return backgroundColor; }
    const Engine::Sprite& Texture() const { return texture; }
    Engine::Color TextureColor() const { return textureColor; }
    float TexturePixelsPerUnitMultiplier() const { return texturePixelsPerUnitMultiplier; }
};

/// A highlighter skin: the looks that the bars cycle through, and its pictures in the collection.
struct HighlighterDatas {
    /// That of its collection item.
    std::string id;
    Engine::Sprite icon;
    Engine::Sprite iconLocked;
    Engine::Sprite preview;
    Engine::Font font = Engine::Font::Bold;
    std::vector<HighlighterTextureDatas> texturesDatas = std::vector<HighlighterTextureDatas>(5);

    const std::string& Id() const { return id; }
    const Engine::Sprite& Icon() const { return icon; }
    const Engine::Sprite& IconLocked() const { return iconLocked; }
    const Engine::Sprite& Preview() const { return preview; }
    Engine::Font Font() const { return font; }
    const std::vector<HighlighterTextureDatas>& TexturesDatas() const { return texturesDatas; }
};

}  // namespace Vellamir::WordSearch
