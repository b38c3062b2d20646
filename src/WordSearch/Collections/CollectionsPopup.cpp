/*
 * Fills the collections popup with a grid for each listed type and shows one grid at a time. On
 * start, `AddGrid` creates the tiles from the templates, `SetUp` gives them their state, and the
 * item vectors collect them by kind. Only then can the next goal of each kind be found and given
 * its progress bar. The tab bar afterwards calls `SelectCollectionType`, which merely switches
 * grids on and off.
 */
#include "WordSearch/Collections/CollectionsPopup.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Layout/GridLayout.h"
#include "Engine/Widgets/ScrollView.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Collections/ColorCollectionItem.h"
#include "WordSearch/Collections/HighlighterCollectionItem.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/UI/Widgets/NavigationBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void SetUp(CollectionItem& item, const CollectionItemData& data, const std::string& chosenId) {
    const int threshold = data.nStarToUnlock;
    item.Initialize(data.id);
    // A threshold below 1 counts as reached, which also avoids a division by zero. Otherwise 15
    // stars of 20 give 0.75, still locked, and 20 of 20 give 1, unlocked.
    item.SetProgress(threshold < 1 ? 1 : static_cast<float>(UserDatas::Star()) / static_cast<float>(threshold),
                     threshold);
    // The selection comes from the saved choice, so it is set here directly and not through a
    // click.
    item.SetSelect(data.id == chosenId);
}

// Picks the locked item with the lowest threshold, the earlier one on a tie, and does nothing when
// all are unlocked. It relies on `SetUp` having run on the items, since it reads their ratio and
// threshold.
void ShowProgressOfNext(const std::vector<Handle<CollectionItem>>& items) {
    Handle<CollectionItem> next;
    for (const auto& item : items) {
        if (!item->IsUnlocked() && (!next || item->NStarToUnlock() < next->NStarToUnlock())) next = item;
    }
    if (next) next->SetCurrentProgressItem();
}

void GridContainerTemplate(SceneObject& root) {
    // Three cells of 236, two gaps of 32 and a padding of 16 on both sides make 804, which fits
    // the scroll area's width of 820.
    root.Add<GridLayout>(
        GridLayout::Settings{.cellSize = {236, 236}, .spacing = {32, 36}, .columns = 3, .padding = Margins::All(16)});
}

}  // namespace

void CollectionsPopup::OnStarted() {
    PopUp::OnStarted();
    // A copy, so the loop and the tabs work on the same types even if the configuration is read
    // again meanwhile.
    const std::vector<std::string> types = CollectionsConfig::Instance()->CollectionsTypes();
    for (const std::string& type : types) AddGrid(type);
    ShowProgressOfNext(highlighterItems_);
    ShowProgressOfNext(colorItems_);

    const std::string first(CollectionsConfig::HIGHLIGHTER_TYPE_ID);
    navigationBar->SetSegments(types, first);
    navigationBar->SegmentSelected.Subscribe(this, &CollectionsPopup::SelectCollectionType);
    // `AddGrid` hides nothing, so this call is what leaves a single grid visible at the start.
    SelectCollectionType(first);
}

void CollectionsPopup::SelectCollectionType(const std::string& type) {
    for (const auto& [gridType, grid] : collectionTypeToGridContainer_) grid->SetActive(gridType == type);
}

// A type that is neither highlighter nor colour still gets a tab and a grid, but the grid stays
// empty.
void CollectionsPopup::AddGrid(const std::string& type) {
    SceneObject& grid = gridContainerTemplate.Instantiate(gridContainersParent);
    collectionTypeToGridContainer_[type] = grid;
    const std::vector<CollectionItemData> listed = CollectionsConfig::Instance()->GetItemsFromCollectionType(type);

    if (type == CollectionsConfig::HIGHLIGHTER_TYPE_ID) {
        const CustomHighlighters& skins = GameSettings::CustomHighlightersSO();
        // Only the id is given, so the threshold stays 0 and `SetUp` treats the item as unlocked.
        // The initial skin thus comes first and can be chosen whatever the star count.
        AddHighlighterItem({skins.InitialHighlighterId()}, grid);
        // Until that tutorial is completed, the gift does not appear at all, not even as a locked
        // tile.
        if (UserDatas::TutoCollectionIsCompleted()) AddHighlighterItem({skins.GiftHighlighterId()}, grid);
        for (const CollectionItemData& data : listed) AddHighlighterItem(data, grid);
    } else if (type == CollectionsConfig::COLOR_TYPE_ID) {
        AddColorItem({GameSettings::CustomInterfaceColorsSO().InitialInterfaceColorGroup().Id()}, grid);
        for (const CollectionItemData& data : listed) AddColorItem(data, grid);
    }
}

void CollectionsPopup::AddHighlighterItem(const CollectionItemData& data, SceneObject& grid) {
    auto& item = highlighterItemTemplate.Instantiate<HighlighterCollectionItem>(grid);
    SetUp(item, data, UserDatas::CustomizationHighlighterId());
    const HighlighterDatas& skin = GameSettings::CustomHighlightersSO().GetHighlighterDatasFromHighlighterId(data.id);
    // Must follow `SetUp`: before it the stored ratio is 0, and the locked icon would be chosen
    // for any item.
    item.SetSprite(item.IsUnlocked() ? skin.Icon() : skin.IconLocked());
    highlighterItems_.emplace_back(item);
}

void CollectionsPopup::AddColorItem(const CollectionItemData& data, SceneObject& grid) {
    auto& item = colorItemTemplate.Instantiate<ColorCollectionItem>(grid);
    SetUp(item, data, UserDatas::CustomizationInterfaceColorId());
    // Unlike a highlighter, a colour looks the same locked or not; the lock mark alone tells them
    // apart.
    item.SetColor(GameSettings::CustomInterfaceColorsSO().GetColorFromInterfaceColorId(data.id));
    colorItems_.emplace_back(item);
}

void CollectionsPopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "CollectionsTitle", .closable = true});
    auto& popup = root.Add<CollectionsPopup>();
    popup.closeButton = frame.closeButton;
    popup.navigationBar = AddNavigationBar(frame.card, Kit::Sized(Style::PopupInnerWidth, Style::TouchSize), 2);
    popup.gridContainersParent = Kit::ScrollArea(frame.card, "Grids", Kit::Sized(820, 820)).content;
    // Stacks the grids; as inactive ones are hidden, the selected grid is the one that fills the
    // scroll area.
    popup.gridContainersParent->Add<VerticalLayout>();
    Kit::Paragraph(frame.card, "Advice", "CollectionsAdvice").SetFontSize(Style::CaptionText);

    // `AddGrid` and the two item methods create their objects from these, so they must be set
    // before the popup starts.
    popup.gridContainerTemplate = {"Grid", GridContainerTemplate};
    popup.highlighterItemTemplate = {"HighlighterItem", HighlighterCollectionItemTemplate};
    popup.colorItemTemplate = {"ColorItem", ColorCollectionItemTemplate};
}

}  // namespace Vellamir::WordSearch
