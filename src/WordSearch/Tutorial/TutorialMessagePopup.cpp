/*
 * Builds the popup for the tutorial's last word: a titled frame with a picture, a paragraph and a
 * single button, whose parts are handed to the popup's fields for it to fill and listen to.
 */
#include "WordSearch/Tutorial/TutorialMessagePopup.h"

#include "Common/UI/Kit/Kit.h"

namespace Vellamir::WordSearch {

namespace Kit = Common::Kit;

void TutorialMessagePopupTemplate(Engine::SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.titleTerm = "Tutorial/WellDone", .picture = "magnifier"});
    auto& popup = root.Add<TutorialMessagePopup>();
    popup.content = Kit::Paragraph(frame.card, "Content");
    popup.content->SetFontSize(48);

    const Kit::ButtonParts close = Kit::PrimaryButton(frame.card, "GotIt");
    popup.closeButton = close.button;
    popup.buttonLabel = close.label;
}

}  // namespace Vellamir::WordSearch
