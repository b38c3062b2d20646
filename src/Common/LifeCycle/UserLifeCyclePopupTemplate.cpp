/*
 * Builds the popup's widgets in code: a card with one captioned line for each value or pair of
 * picker and count, then the button that applies them. AddWell makes the rounded box that AddField
 * and AddPicker each turn into a widget by adding a component to it. The finished widgets are
 * stored in the handles of the popup component, which does the rest.
 */
#include "Common/LifeCycle/UserLifeCyclePopup.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/InputField.h"

// A tool for developers, and so not translated.

namespace Vellamir::Common {
namespace {

using namespace Engine;
using namespace Kit;

constexpr float Height = Style::TouchSize;
constexpr float Radius = 24;
// Shared by the closed picker, its list and the entries, so that they line up.
constexpr float PickerWidth = 280;

SceneObject& AddLine(SceneObject& card, const std::string& caption) {
    SceneObject& line = Row(card, "Line", Sized(Style::PopupInnerWidth, Height), {.spacing = 16});
    Text(line, "Caption", Sized(284, Height),
         {.text = caption, .size = Style::CaptionText, .alignment = Anchor::Left, .wraps = true});
    return line;
}

/// The label of a new box that takes touches; the box is its parent.
Label& AddWell(SceneObject& line, std::string name, float width, Color color, Color textColor) {
    Image& well = Shape(line, std::move(name), Sized(width, Height), color, Radius);
    well.SetRaycastTarget(true);
    return Text(well.Owner(), "Text", Filling(Margins::Sides(16, 0)), {.size = 40, .color = textColor});
}

// The component goes on the box, not on the label, and is told which label shows its text.
InputField& AddField(SceneObject& line, std::string name, float width = 480) {
    Label& label = AddWell(line, std::move(name), width, Style::Track, Style::Ink);
    auto& field = label.Owner().Parent()->Add<InputField>();
    field.textLabel = label;
    return field;
}

// Builds one entry of an open picker, of the same size as the closed box.
void GameTypeTemplate(SceneObject& root) {
    LayoutElement::Fix(root, {PickerWidth, Height});
    Text(root, "Text", {}, {.size = 40});
    MakeButton(root);
}

Dropdown& AddPicker(SceneObject& line, std::string name) {
    Label& caption = AddWell(line, std::move(name), PickerWidth, Style::Accent, Style::White);
    SceneObject& well = *caption.Owner().Parent();
    // The height starts at 0 because the fitter below sets it from the stacked entries.
    SceneObject& list = Shape(well, "List", Sized(PickerWidth, 0), Style::White, Radius).Owner();
    list.Add<Shadow>();
    list.Add<VerticalLayout>();
    list.Add<ContentSizeFitter>(Fit::Height);

    auto& picker = well.Add<Dropdown>();
    picker.captionText = caption;
    picker.placeholder = "None";
    picker.list = list;
    picker.itemTemplate = Template("GameType", GameTypeTemplate);
    return picker;
}

}  // namespace

void UserLifeCyclePopupTemplate(SceneObject& root) {
    // Picker, gap and count together are as wide as a plain field: 280 + 16 + 184 = 480.
    constexpr float CountWidth = 184;
    const PopupParts frame = PopupFrame(root);
    frame.title.SetText("Player life cycle");
    SceneObject& card = frame.card;

    // The popup uses its nine widget handles without checking them, so each must be set here
    // before OnStarted runs. A new field needs a handle, a line here, and a place in Refresh and
    // Extract.
    auto& popup = root.Add<UserLifeCyclePopup>();
    popup.appLaunchCountText = AddField(AddLine(card, "Launches"), "Launches");
    popup.playedDayCountText = AddField(AddLine(card, "Days played"), "Days");
    popup.firstPlayedDateTimeText = AddField(AddLine(card, "First played"), "FirstPlayed");
    popup.lastPlayedDateTimeText = AddField(AddLine(card, "Last played"), "LastPlayed");

    SceneObject& allTime = AddLine(card, "Games ended");
    popup.gameTypesDropBoxForEndedGameCounts = AddPicker(allTime, "GameType");
    popup.endedGameCountsText = AddField(allTime, "Games", CountWidth);
    SceneObject& session = AddLine(card, "Since launch");
    popup.gameTypesDropBoxForEndedGameInSessionCounts = AddPicker(session, "SessionGameType");
    popup.endedGameInSessionCountsText = AddField(session, "SessionGames", CountWidth);

    const ButtonParts validate = PrimaryButton(card, "Validate");
    validate.label.SetText("Apply");
    popup.validateButton = validate.button;
}

}  // namespace Vellamir::Common
