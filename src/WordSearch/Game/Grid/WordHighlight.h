#pragma once

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
}

namespace Vellamir::WordSearch {

class CharacterGridItem;
struct HighlighterTextureDatas;

/// A bar over a run of cells, in a look of the player's highlighter skin.
class WordHighlight final : public Engine::Component {
public:
    /// The height of its rectangle. The grid scales it to the cells, so that a pattern scales with them.
    static constexpr float ReferenceThickness = 100;

    /// Both fill the bar's rectangle.
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Image> tiledTextureImage;

    Engine::Image& BackgroundImage() const { return *backgroundImage; }
    Engine::Image& TiledTextureImage() const { return *tiledTextureImage; }

    Engine::Handle<CharacterGridItem> StartCharacter() const { return startCharacter_; }
    Engine::Handle<CharacterGridItem> EndCharacter() const { return endCharacter_; }
    void RegisterWordPosition(CharacterGridItem& start, CharacterGridItem& end);

    /// Patterns show only with the collections feature. `forcedTexture` replaces that of a look that has one.
    void Set(const HighlighterTextureDatas& look, const Engine::Sprite& forcedTexture = {});
    void UseLastColorAndTexture();
    void UseNextColorAndTexture(const Engine::Sprite& forcedTexture = {});
    static Engine::Font GetHighlighterFont();

private:
    Engine::Handle<CharacterGridItem> startCharacter_;
    Engine::Handle<CharacterGridItem> endCharacter_;
};

void WordHighlightTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
