/*
 * Fills a popup with texts and a button, and closes it when that button is pressed. Init sets the
 * texts and keeps the callback, OnStarted subscribes to the button, and a press runs the callback,
 * drops the subscription and asks to close.
 */
#include "Common/UI/Screens/MessagePopup.h"

#include "Common/UI/Kit/Kit.h"

namespace Vellamir::Common {

using namespace Engine;

MessagePopup& MessagePopup::Init(const std::string& titleText, const std::string& contentText,
                                 const std::string& buttonText, std::function<void()> callback) {
    if (title) {
        title->SetText(titleText);
        // An empty title hides its whole object; a later Init with a title shows it again.
        title->Owner().SetActive(!titleText.empty());
    }
    if (content) content->SetText(contentText);
    if (buttonLabel) buttonLabel->SetText(buttonText);
    callback_ = std::move(callback);
    return *this;
}

MessagePopup& MessagePopup::Init(const std::string& contentText, const std::string& buttonText,
                                 std::function<void()> callback) {
    return Init("", contentText, buttonText, std::move(callback));
}

MessagePopup& MessagePopup::Init(const std::string& contentText) {
    return Init(contentText, "OK", {});
}

void MessagePopup::OnStarted() {
    if (closeButton) closeButton->Clicked.Subscribe(this, &MessagePopup::CloseButton_OnClick);
}

void MessagePopup::RemoveListeners() {
    if (closeButton) closeButton->Clicked.Unsubscribe(this);
}

void MessagePopup::CloseButton_OnClick() {
    if (callback_) callback_();
    // The popup stays alive during its closing animation, so a second press must not run the
    // callback again.
    RemoveListeners();
    Close();
}

// Builds the parts and hands them to the popup's handles; Init supplies the texts later.
void MessagePopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame = Kit::PopupFrame(root);
    auto& popup = root.Add<MessagePopup>();
    popup.title = frame.title;
    popup.content = Kit::Paragraph(frame.card, "Content");

    const Kit::ButtonParts close = Kit::PrimaryButton(frame.card, "Close");
    popup.closeButton = close.button;
    popup.buttonLabel = close.label;
}

}  // namespace Vellamir::Common
