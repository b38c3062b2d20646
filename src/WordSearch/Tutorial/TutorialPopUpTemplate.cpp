/*
 * Builds a how-to-play pop-up: a closable frame with a stage of pages, a row of dots, a
 * description and one button. `TutorialPopUpTemplate` makes the fixed parts and wires them into
 * the `TutorialPopUp` component. `Page` and `Dot` are handed over only as templates, from which
 * pages and dots can be made to match the configuration that `HowToPlay` fills in.
 */
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Text/TextView.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/PageView.h"
#include "Engine/Widgets/Toggle.h"
#include "WordSearch/Tutorial/TutorialPopUp.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Localization::Translate;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void Page(SceneObject& root) {
    Kit::Picture(root, "Picture", Kit::Sized(300, 300), {});
}

// The element is 56 wide around a disc of 22, which leaves 34 units between neighbouring discs
// before the row adds any spacing of its own.
void Dot(SceneObject& root) {
    LayoutElement::Fix(root, {56, 22});
    Kit::Shape(root, "Off", Kit::Sized(22, 22), Style::Track);
    root.Add<Toggle>().checkmark = Kit::Shape(root, "On", {}, Style::Accent).Owner();
}

// The descriptions are translated when this runs and stored as plain text, so a later change of
// language does not reach them. The titles stay untranslated keys.
void HowToPlay(TutorialPopUpConfig& config) {
    config.pages = {
        {"Drag", "hand", Translate("Tutorial/PageDrag")},
        {"Hint", "hint", Translate("Tutorial/PageHint")},
        {"Rewards", "gift", Translate("Tutorial/PageRewards")},
    };
}

}  // namespace

void TutorialPopUpTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "Tutorial/HowToPlay", .closable = true});
    auto& popup = root.Add<TutorialPopUp>();
    popup.closeButton = frame.closeButton;
    popup.SetConfig(Asset::Create<TutorialPopUpConfig>(HowToPlay));

    const Kit::Box stageBox = Kit::Sized(Style::PopupInnerWidth, 420);
    SceneObject& stage = Kit::Shape(frame.card, "Stage", stageBox, Style::Track, Style::CardRadius).Owner();
    popup.hScrollSnap = PageView::AddTo(Kit::Node(stage, "Pages"));
    // Pages must go into the page view's own content node, as that is the part it scrolls.
    popup.imageContainer = popup.hScrollSnap->content;
    popup.firstPageToDuplicate = Template("Page", Page);

    popup.paginationContainer = Kit::Row(frame.card, "Dots", {}, {});
    popup.hScrollSnap->pagination = popup.paginationContainer;
    popup.paginationObject = Template("Dot", Dot);

    const Kit::Box textBox = Kit::Sized(Style::PopupInnerWidth, 130);
    Label& description = Kit::Text(frame.card, "Description", textBox, {.color = Style::Muted, .wraps = true});
    popup.descriptionTextObj = description.Owner().Add<Common::TextView>().Owner();

    const Kit::ButtonParts next = Kit::PrimaryButton(frame.card, "Next");
    next.label.Owner().Add<Common::TextView>();
    popup.nextButton = next.button;
    popup.continueText = Translate("Next");
    popup.closeText = Translate("Tutorial/Ok");
}

}  // namespace Vellamir::WordSearch
