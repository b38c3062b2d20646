/*
 * Subscribes the two link buttons as the component starts, so both handles must be set by then.
 * The publisher service is looked up at each click.
 */
#include "WordSearch/SettingsPopup/SettingsPopupController.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void SettingsPopupController::OnStarted() {
    privacyButton->Clicked.Subscribe(this, [] { Service<Publisher>().ShowPrivacyPolicy(); });
    termsButton->Clicked.Subscribe(this, [] { Service<Publisher>().ShowTermsAndConditions(); });
}

}  // namespace Vellamir::WordSearch
