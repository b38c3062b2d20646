/*
 * Shows one interface colour as a tinted swatch, and on a click makes its id the current colour.
 * The tiles share one handle to the selected tile, kept for the run.
 */
#include "WordSearch/Collections/ColorCollectionItem.h"

#include "Engine/Core/PerRun.h"
#include "WordSearch/Collections/ColorSwatch.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {
namespace {

struct State {
    Engine::Handle<CollectionItem> currentSelectedColor;
};

}  // namespace

void ColorCollectionItem::SetColor(Engine::Color color) {
    itemImage->SetColor(color);
}

void ColorCollectionItem::SetSelect(bool selected) {
    CollectionItem::SetSelect(selected);
    // A tile claims the shared handle when it becomes selected; deselecting does not touch the
    // handle here.
    if (selected) TakeSelection(Engine::PerRun<State>().currentSelectedColor);
}

void ColorCollectionItem::Button_OnClick() {
    CollectionItem::Button_OnClick();
    GameSettings::CustomInterfaceColorsSO().SetCurrentColorId(Id());
}

void ColorCollectionItemTemplate(Engine::SceneObject& root) {
    auto& item = root.Add<ColorCollectionItem>();
    item.itemImage = AddColorSwatch(BuildCollectionTile(item), Common::Kit::Sized(164, 164));
}

}  // namespace Vellamir::WordSearch
