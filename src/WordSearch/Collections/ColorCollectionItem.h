#pragma once

#include "Engine/Math/Color.h"
#include "WordSearch/Collections/CollectionItem.h"

namespace Vellamir::WordSearch {

/// The tile of an interface colour, which a click chooses.
class ColorCollectionItem final : public CollectionItem {
public:
    void SetColor(Engine::Color color);
    void SetSelect(bool selected) override;
    void Button_OnClick() override;
};

void ColorCollectionItemTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
