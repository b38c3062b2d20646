/*
 * Shows one highlighter skin as a picture and decides what a click on it does. The initial skin is
 * applied directly, while another id goes to a preview popup and the current skin is left
 * unchanged here.
 */
#include "WordSearch/Collections/HighlighterCollectionItem.h"

#include "Common/UI/Kit/Elements.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/PerRun.h"
#include "WordSearch/Collections/CollectionsPreviewPopup.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {
namespace {

// Being in an unnamed namespace, this is a different type from the State of the colour tiles, so
// selecting a highlighter does not disturb the selected colour.
struct State {
    Engine::Handle<CollectionItem> currentSelectedHighlighter;
};

}  // namespace

void HighlighterCollectionItem::SetSprite(Engine::Sprite sprite) {
    itemImage->SetSprite(std::move(sprite));
}

void HighlighterCollectionItem::SetSelect(bool selected) {
    CollectionItem::SetSelect(selected);
    if (selected) TakeSelection(Engine::PerRun<State>().currentSelectedHighlighter);
}

void HighlighterCollectionItem::Button_OnClick() {
    CollectionItem::Button_OnClick();
    CustomHighlighters& skins = GameSettings::CustomHighlightersSO();
    if (Id() == skins.InitialHighlighterId()) {
        skins.SetCurrentHighlighter(Id());
    } else {
        Common::UIManager::AddPopup<CollectionsPreviewPopup>().Init(Id()).OpenAndWaitClose();
    }
}

void HighlighterCollectionItemTemplate(Engine::SceneObject& root) {
    auto& item = root.Add<HighlighterCollectionItem>();
    item.itemImage = Common::Kit::Picture(BuildCollectionTile(item), "Icon", {}, {});
}

}  // namespace Vellamir::WordSearch
