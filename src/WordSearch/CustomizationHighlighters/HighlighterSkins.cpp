/*
 * Builds the seven highlighter skins and installs them in a CustomHighlighters. A name, a palette
 * and a pattern opacity make a skin: the name gives the id and the picture paths, and each palette
 * colour becomes one look. Installing replaces the whole group, so looks taken from it earlier are
 * no longer valid.
 */
#include <array>

#include "Common/UI/Kit/Style.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Color;
/// All are pale enough for ink letters, and neighbours differ clearly.
using Palette = std::array<Color, 5>;

// The order is that in which the bars take the colours. The cycle wraps, so the last colour is
// also a neighbour of the first.
constexpr Palette Fall{Color::Hex(0xFFA45E), Color::Hex(0xF2C94C), Color::Hex(0xF58B7C), Color::Hex(0xBFCB6B),
                       Color::Hex(0xDDAA80)};
constexpr Palette Spring{Color::Hex(0xFFA6C9), Color::Hex(0x9FE08A), Color::Hex(0xFFDB66), Color::Hex(0xCDB0FF),
                         Color::Hex(0x84E0CF)};
constexpr Palette Star{Color::Hex(0x9FA8FF), Color::Hex(0xFFCF4D), Color::Hex(0xD29CFF), Color::Hex(0x78CFFF),
                       Color::Hex(0xFF9FD0)};
constexpr Palette Summer{Color::Hex(0x4FD8D8), Color::Hex(0xFF9A86), Color::Hex(0xFFD84D), Color::Hex(0x6BBEFF),
                         Color::Hex(0xA5E362)};
constexpr Palette Winter{Color::Hex(0x86CBFF), Color::Hex(0xB4B2FF), Color::Hex(0x7FE0DC), Color::Hex(0xA9BEDD),
                         Color::Hex(0xDDB2F2)};
constexpr Palette Glitter{Color::Hex(0xFF8AD1), Color::Hex(0xFFC933), Color::Hex(0x5FE0C0), Color::Hex(0xBC96FF),
                          Color::Hex(0x66CCFF)};

/// Its pictures are those under "highlighters/" that start with `name`.
HighlighterDatas Skin(const std::string& name, const Palette& palette, float patternOpacity) {
    // For "winter" this gives the id "highlighter_winter", the pattern "highlighters/winter" and
    // the icon "highlighters/winter-icon".
    const std::string art = "highlighters/" + name;
    HighlighterDatas skin{.id = "highlighter_" + name,
                          .icon = art + "-icon",
                          .iconLocked = art + "-locked",
                          .preview = art + "-preview",
                          .texturesDatas = {}};
    // The list was emptied above because it defaults to five blank looks, which would otherwise
    // come before these five.
    for (const Color color : palette) {
        skin.texturesDatas.push_back({.backgroundColor = color,
                                      .texture = art,
                                      .textureColor = Color::White().WithAlpha(patternOpacity),
                                      .texturePixelsPerUnitMultiplier = 1.28F});
    }
    return skin;
}

}  // namespace

void ConfigureCustomHighlighters(CustomHighlighters& highlighters) {
    // This id must name a skin in the list below, because CustomHighlighters falls back on it and
    // throws when it is missing. The gift and debug ids keep their defaults, so "glitter" and
    // "fall" must stay in the list too.
    highlighters.initialHighlighterId = "highlighter_plain";
    highlighters.highlighterTexturesGroup = {
        Skin("plain", Common::Style::Highlights, 0.3F),
        Skin("glitter", Glitter, 0.8F),
        Skin("fall", Fall, 0.5F),
        Skin("spring", Spring, 0.6F),
        Skin("star", Star, 0.6F),
        Skin("summer", Summer, 0.45F),
        Skin("winter", Winter, 0.75F),
    };
}

}  // namespace Vellamir::WordSearch
