/*
 * Builds the developer panel inside a popup's card. Tools that the panel handles itself are stored
 * in its fields, for it to subscribe to when it starts. The others carry their own handler
 * component and need nothing from the panel. The language picker and the sound test are put
 * together by hand from plain tiles.
 */
#include "Common/Cheat/DisableCheatButton.h"
#include "Common/LifeCycle/UserLifeCyclePopup.h"
#include "Common/Sounds/Sound.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/Slider.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Cheat/CheatPannel.h"
#include "WordSearch/Cheat/TestSound.h"
#include "WordSearch/Cheat/ToolKit.h"
#include "WordSearch/DailyGift/DailyGiftCheatButtonHandler.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using ToolKit::ToolButton;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// One entry of the picker's list, as large as a tile. Its text starts empty, as the template
// serves every language.
void LanguageRow(SceneObject& root) {
    LayoutElement::Fix(root, ToolKit::CellSize);
    Kit::Text(root, "Text", {}, {.size = Style::CaptionText});
    Kit::MakeButton(root);
}

Dropdown& AddLanguagePicker(SceneObject& grid) {
    Label& caption = ToolKit::Tile(grid, "Language", "", Style::Accent);
    // `Tile` hands back its label, so the tile itself is the label's parent.
    SceneObject& tile = *caption.Owner().Parent();
    // The picker sits on the tile, whose image must catch the pointer for a click to reach it.
    tile.Get<Image>()->SetRaycastTarget(true);

    // The height starts at 0 because the fitter below sets it from the rows. The width is that of
    // the tile.
    SceneObject& list = Kit::Shape(tile, "List", Kit::Sized(ToolKit::CellSize.x, 0), Style::White, 22).Owner();
    list.Add<Shadow>();
    list.Add<VerticalLayout>();
    list.Add<ContentSizeFitter>(Fit::Height);

    auto& picker = tile.Add<Dropdown>();
    picker.captionText = caption;
    picker.list = list;
    picker.itemTemplate = Template("Language", LanguageRow);
    return picker;
}

void AddSoundTest(SceneObject& grid) {
    // Not a kit button, whose click would be heard over the sound.
    SceneObject& tile = *ToolKit::Tile(grid, "TestSound", "Test sound").Owner().Parent();
    tile.Get<Image>()->SetRaycastTarget(true);
    tile.Add<Button>();

    // Invisible, but it catches the pointer over the whole cell, so the slider can be grabbed
    // beside its track, which is only 16 high.
    Image& area = Kit::Shape(grid, "TestVolume", {}, Color::Clear());
    area.SetRaycastTarget(true);
    SceneObject& track = Kit::Shape(area.Owner(), "Track", Kit::Sized(180, 16), Style::Muted).Owner();
    auto& slider = area.Owner().Add<Slider>();
    slider.fill = Kit::Shape(track, "Fill", {}, Style::Gold).Owner();
    slider.knob = Kit::Shape(track, "Knob", Kit::Sized(52, 52), Style::White).Owner();

    auto& test = tile.Add<TestSound>();
    test.slider = slider;
    // Borrows the clip of the sound for a found word, so the test needs no sound of its own.
    test.settings.clip = SoundsList::Instance().WordFound->Settings().clip;
}

}  // namespace

CheatPannelParts AddCheatPannel(SceneObject& card) {
    const ToolKit::PanelParts parts = ToolKit::Panel(card, "CheatPannel", "Developer tools");
    SceneObject& grid = parts.grid;
    auto& panel = parts.object.Add<CheatPannel>();
    panel.levelCheatButton = ToolButton(grid, "Levels", "Go to level");
    panel.addBonusButton = ToolButton(grid, "AddBoosters", "+ Boosters");
    panel.addStarsButton = ToolButton(grid, "AddStars", "+5 stars");
    panel.copyLevelConfigButton = ToolButton(grid, "CopyBoard", "Copy board");
    AddSoundTest(grid);
    // From here on, a button whose result is not stored works through the component added to it.
    ToolButton(grid, "GiftNow", "Daily gift").Owner().Add<DailyGiftCheatButtonHandler>();
    ToolButton(grid, "LifeCycle", "Life cycle").Owner().Add<Common::UserLifeCycleCheatButtonHandler>();
    panel.adsDebugButton = ToolButton(grid, "AdsDebug", "Adverts");
    panel.languagedDropdown = AddLanguagePicker(grid);
    panel.resetDatasButton = ToolButton(grid, "WipeSave", "Wipe save", Style::Alert);
    ToolButton(grid, "HideTools", "Hide tools").Owner().Add<Common::DisableCheatButton>();
    return {panel, parts.note};
}

}  // namespace Vellamir::WordSearch
