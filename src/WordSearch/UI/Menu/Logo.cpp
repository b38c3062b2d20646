/*
 * Draws the game's name as a row of tilted tiles, one per letter, with the tag line below.
 * Everything hangs from one object, which is returned to the caller.
 */
#include "WordSearch/UI/Menu/Logo.h"

#include <string_view>

#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Shadow.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using namespace Common;

SceneObject& AddLogo(SceneObject& parent, float top) {
    constexpr std::string_view Name = "TESSALY";
    SceneObject& logo = Kit::Node(parent, "Logo", Kit::At(Anchor::Top, {0, -top}, {Style::ContentWidth, 300}));

    // Seven tiles of 116 with six gaps of 14 take 896 of the width; each further letter would add
    // 130.
    SceneObject& tiles = Kit::Row(logo, "Tiles", Kit::At(Anchor::Top, {}, {Style::ContentWidth, 170}), {.spacing = 14});
    for (std::size_t index = 0; index < Name.size(); ++index) {
        // The colours start over when the name has more letters than there are highlights.
        const Color color = Style::Highlights.at(index % Style::Highlights.size());
        SceneObject& tile = Kit::Shape(tiles, "Tile", Kit::Sized(116, 128), color, 28).Owner();
        tile.Add<Shadow>().SetSize(14);
        tile.SetRotation(index % 2 == 0 ? 4.0F : -3.0F);
        Kit::Text(tile, "Letter", {}, {.text = std::string(1, Name[index]), .size = 84});
    }

    // Begins 185 below the top, clear of the 170 of the tiles, and ends at 255, within the logo's
    // 300.
    Kit::Text(logo, "TagLine", Kit::At(Anchor::Top, {0, -185}, {Style::ContentWidth, 70}),
              {.term = "Logo/TagLine", .color = Style::White})
        .SetLetterSpacing(0.3F);
    return logo;
}

}  // namespace Vellamir::WordSearch
