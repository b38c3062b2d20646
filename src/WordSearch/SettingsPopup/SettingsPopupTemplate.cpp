/*
 * Assembles the settings card from kit widgets and stores the handles that the popup and its link
 * controller use. BuildSettingsCard does the shared part on a popup component that already exists;
 * SettingsPopupTemplate adds that component first and has no use for the returned column.
 */
#include "Common/Cheat/CheatButton.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Widgets/Toggle.h"
#include "WordSearch/Cheat/CheatPannel.h"
#include "WordSearch/SettingsPopup/SettingsPopup.h"
#include "WordSearch/SettingsPopup/SettingsPopupController.h"
#include "WordSearch/SettingsPopup/SoundOutputToggleSlider.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::SoundOutput;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// The name serves three times: "Music" gives the object "MusicRow", the term "Settings/Music" and
// the name of the switch. Renaming a switch therefore also changes which text is looked up.
void AddSwitch(SceneObject& list, const std::string& name, Sprite icon, Color color, SoundOutput output) {
    const Kit::Box box = Kit::Sized(Style::PopupInnerWidth, 136);
    SceneObject& row = Kit::Shape(list, name + "Row", box, Style::Track.WithAlpha(0.55F), 36).Owner();
    SceneObject& disc = Kit::Shape(row, "Disc", Kit::At(Anchor::Left, {24, 0}, {92, 92}), color).Owner();
    Kit::Picture(disc, "Icon", Kit::Sized(58, 58), std::move(icon));
    // The left inset clears the disc, which ends at 24 + 92 = 116, and the right one clears the
    // switch, which takes 24 + 170 = 194. That leaves gaps of 28 and 26.
    Kit::Text(row, "Text", Kit::Filling({.left = 144, .right = 220}),
              {.term = "Settings/" + name, .size = 50, .alignment = Anchor::Left});
    Kit::Switch(row, name, Kit::At(Anchor::Right, {-24, 0}, {170, Style::TouchSize}))
        .Owner()
        .Add<SoundOutputToggleSlider>(output);
}

// The button is put on the label's own object, so the touch area is the label's box and not the
// drawn text.
Button& AddLink(SceneObject& row, const std::string& name) {
    const Kit::Box box = Kit::Sized(300, Style::TouchSize);
    Label& link = Kit::Text(row, name, box, {.term = "Settings/" + name, .size = 38, .color = Style::Accent});
    return Kit::MakeButton(link.Owner());
}

/// The two links, and between them the version, which is also the hidden way into the cheat mode.
void AddFooter(SettingsPopup& popup, SceneObject& card) {
    SceneObject& row = Kit::Row(card, "Footer", {}, {});
    auto& links = popup.Owner().Add<SettingsPopupController>();
    links.privacyButton = AddLink(row, "Privacy");
    popup.buildVersion = Kit::Text(row, "Version", Kit::Sized(180, Style::TouchSize),
                                   {.size = Style::SmallestText, .color = Style::Muted});
    // The cheat button sits on the label's object, so the label has to catch the touches for it.
    popup.buildVersion->SetRaycastTarget(true);
    popup.buildVersion->Owner().Add<Common::CheatButton>();
    links.termsButton = AddLink(row, "Terms");
}

}  // namespace

SceneObject& BuildSettingsCard(SettingsPopup& popup, std::string titleTerm) {
    const Kit::PopupParts frame = Kit::PopupFrame(popup.Owner(), {.titleTerm = std::move(titleTerm), .closable = true});
    popup.closeButton = frame.closeButton;
    // This edits the layout that the frame has already put on its card. The spacing between the
    // switches is a separate value, given to the column below.
    auto& layout = frame.card.Get<VerticalLayout>()->Edit();
    layout.spacing = 24;
    layout.padding.bottom = 24;

    SceneObject& content = Kit::Column(frame.card, "Rows", {}, {.spacing = 24});
    AddSwitch(content, "Music", "icon:music_note", Style::Advert, SoundOutput::Music);
    AddSwitch(content, "Sounds", "icon:volume_up", Style::Accent, SoundOutput::SFX);

    // The panel and then the footer are added to the card after the column, so what a caller later
    // appends to the returned column still lands above both.
    popup.userIDText = AddCheatPannel(frame.card).userId;
    AddFooter(popup, frame.card);
    return content;
}

void SettingsPopupTemplate(SceneObject& root) {
    BuildSettingsCard(root.Add<SettingsPopup>(), "Settings/Title");
}

}  // namespace Vellamir::WordSearch
