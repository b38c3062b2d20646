/*
 * Adds a way to refuse to the message popup, while accepting stays with the inherited button and
 * its callback. Either press ends in the overridden RemoveListeners, so both buttons go quiet once
 * one is used.
 */
#include "Common/UI/Screens/OfferMessagePopup.h"

#include "Common/UI/Kit/Kit.h"

namespace Vellamir::Common {

using namespace Engine;

void OfferMessagePopup::OnStarted() {
    MessagePopup::OnStarted();
    if (refuseOfferButton) refuseOfferButton->Clicked.Subscribe(this, &OfferMessagePopup::RefuseOfferButton_OnClick);
}

void OfferMessagePopup::RemoveListeners() {
    MessagePopup::RemoveListeners();
    if (refuseOfferButton) refuseOfferButton->Clicked.Unsubscribe(this);
}

// Closes without touching the callback, which belongs to accepting.
void OfferMessagePopup::RefuseOfferButton_OnClick() {
    RemoveListeners();
    Close();
}

void OfferMessagePopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root, {.picture = "padlock", .closable = true});
    auto& popup = root.Add<OfferMessagePopup>();
    popup.title = frame.title;
    // The frame's own close button refuses; the inherited closeButton is the one that accepts.
    popup.refuseOfferButton = frame.closeButton;
    popup.content = Kit::Paragraph(frame.card, "Content");
    popup.content->SetFontSize(Style::HeadingText);
    popup.content->SetColor(Style::Ink);

    const Kit::ButtonParts accept = Kit::PrimaryButton(frame.card, "Accept");
    popup.closeButton = accept.button;
    popup.buttonLabel = accept.label;
}

}  // namespace Vellamir::Common
