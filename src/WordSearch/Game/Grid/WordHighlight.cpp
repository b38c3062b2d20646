/*
 * Paints a bar in a highlighter look and remembers the two cells it joins. A look always sets the
 * background colour; the pattern above it is optional. Placing the bar over its cells is left to
 * the grid.
 */
#include "WordSearch/Game/Grid/WordHighlight.h"

#include "Common/UI/Kit/Elements.h"
#include "Engine/Graphics/Image.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGridItem.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

void WordHighlight::RegisterWordPosition(CharacterGridItem& start, CharacterGridItem& end) {
    startCharacter_ = start;
    endCharacter_ = end;
}

void WordHighlight::Set(const HighlighterTextureDatas& look, const Sprite& forcedTexture) {
    backgroundImage->Owner().SetActive(true);
    backgroundImage->SetColor(look.backgroundColor);

    // `forcedTexture` does not count here: a look without a texture stays plain even when one is
    // passed.
    const bool useTexture = GameSettings::CollectionFeatureEnabled() && look.texture;
    tiledTextureImage->Owner().SetActive(useTexture);
    if (!useTexture) return;
    tiledTextureImage->SetColor(look.textureColor);
    tiledTextureImage->SetPixelsPerUnitMultiplier(look.texturePixelsPerUnitMultiplier);
    tiledTextureImage->SetSprite(forcedTexture ? forcedTexture : look.texture);
}

void WordHighlight::UseLastColorAndTexture() {
    // With no look to use, the bar keeps its present colours. The selection copies the background
    // colour to the banner, so this runs before the first letter is shown.
    if (const auto* look = GameSettings::CustomHighlightersSO().LastTextureDatasUsed()) Set(*look);
}

void WordHighlight::UseNextColorAndTexture(const Sprite& forcedTexture) {
    if (const auto* look = GameSettings::CustomHighlightersSO().GetNextTextureDatasFromCurrentHighlighter()) {
        Set(*look, forcedTexture);
    }
}

// Static, as the font belongs to the current highlighter and not to a bar; the selected letters
// and the banner both take it from here.
Font WordHighlight::GetHighlighterFont() {
    return GameSettings::CustomHighlightersSO().GetHighlighterDatasFromCurrentHighlighter().font;
}

void WordHighlightTemplate(SceneObject& root) {
    auto& bar = root.Add<WordHighlight>();
    bar.backgroundImage = Kit::Shape(root, "Background", {}, Color::White());
    // A child of the background, so hiding the background hides the pattern too.
    bar.tiledTextureImage = Kit::Shape(bar.backgroundImage->Owner(), "Texture", {}, Color::White());
    bar.tiledTextureImage->SetType(ImageType::Tiled);
}

}  // namespace Vellamir::WordSearch
