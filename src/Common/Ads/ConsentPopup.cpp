/*
 * Builds the consent popup and handles its single button. The template sets the button on the
 * component, which listens to it once started; a click stores the consent and closes the popup.
 */
#include "Common/Ads/ConsentPopup.h"

#include "Common/Saves/SaveManager.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {
namespace {

constexpr auto ConsentKey = "UserHasConsented";

}  // namespace

bool ConsentPopup::UserHasConsented() {
    return SaveManager::GetBool(ConsentKey);
}

void ConsentPopup::SetUserHasConsented(bool consented) {
    SaveManager::SetBool(ConsentKey, consented);
}

void ConsentPopup::OnStarted() {
    acceptButton->Clicked.Subscribe(this, &ConsentPopup::AcceptButton_OnClick);
}

void ConsentPopup::AcceptButton_OnClick() {
    // Unsubscribing first keeps a second click from storing and closing again while the popup goes
    // away.
    acceptButton->Clicked.Unsubscribe(this);
    SetUserHasConsented(true);
    Close();
}

void ConsentPopupTemplate(Engine::SceneObject& root) {
    Engine::SceneObject& card = Kit::PopupFrame(root, {.titleTerm = "Consent/Title", .picture = "emoji:🤝"}).card;
    Kit::Paragraph(card, "Text", "Consent/Text");
    root.Add<ConsentPopup>().acceptButton = Kit::PrimaryButton(card, "Accept", {.term = "Consent/Accept"}).button;
}

}  // namespace Vellamir::Common
