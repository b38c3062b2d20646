#pragma once

#include "Engine/Graphics/Sprite.h"
#include "WordSearch/Collections/CollectionItem.h"

namespace Vellamir::WordSearch {

/// The tile of a highlighter skin. A click chooses the initial skin at once, and opens the preview of any other.
class HighlighterCollectionItem final : public CollectionItem {
public:
    void SetSprite(Engine::Sprite sprite);
    void SetSelect(bool selected) override;
    void Button_OnClick() override;
};

void HighlighterCollectionItemTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
