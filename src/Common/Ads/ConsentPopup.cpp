#include "Common/Ads/ConsentPopup.h"

#include "Common/Saves/SaveManager.h"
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
    acceptButton->Clicked.Unsubscribe(this);
    SetUserHasConsented(true);
    Close();
}

}  // namespace Vellamir::Common
