/*
 * Runs an announcement popup from opening to the player's choice. The requested mode is first
 * reduced to what the template's buttons allow, then the popup opens, is recorded as shown, and
 * hands back a task. A click on either button completes that task and closes the popup.
 */
#include "Common/UI/Screens/UnlockPopup.h"

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

using namespace Engine;

bool UnlockPopup::HasBeenDisplayed(const std::string& id) {
    return SaveManager::GetBool(id, false);
}

void UnlockPopup::SetHasBeenDisplayed(const std::string& id, bool value) {
    SaveManager::SetBool(id, value);
}

Task<UnlockPopup::Result> UnlockPopup::OpenAndWaitClose(Mode mode) {
    mode = SupportedMode(mode);
    popupName = EnumName(mode) + TemplateName();
    if (mode == Mode::OnlyCloseButton && viewButton) viewButton->Owner().SetActive(false);
    if (mode == Mode::OnlyViewButton) closeButton->Owner().SetActive(false);

    // Recorded at opening and not at the click, so a popup that is never answered still counts as
    // shown.
    Open();
    SetHasBeenDisplayed(HasBeenDisplaySaveKey(), true);
    return taskCompletionSource_.GetTask();
}

Task<> UnlockPopup::OpenAndWaitClose() {
    throw NotImplementedError("Action: use OpenAndWaitClose(Mode)");
}

std::string UnlockPopup::HasBeenDisplaySaveKey() const {
    return TemplateName();
}

void UnlockPopup::OnStarted() {
    if (viewButton) viewButton->Clicked.Subscribe(this, [this] { SetResult(Result::View); });
    closeButton->Clicked.Subscribe(this, [this] { SetResult(Result::Close); });
}

// Strips the suffix of an instantiated copy, so "SkinPopup(Clone)" gives "SkinPopup" and every
// copy shares one save key.
std::string UnlockPopup::TemplateName() const {
    return std::string(Strings::Trim(Strings::ReplaceAll(Owner().Name(), "(Clone)", "")));
}

UnlockPopup::Mode UnlockPopup::SupportedMode(Mode mode) const {
    if (viewButton || mode == Mode::OnlyCloseButton) return mode;
    const std::string message = fmt::format(
        "Mode \"{}\" was requested but the viewButton has not been assigned on the object template {}. Falling back to "
        "{} option. Action: Add button and serialize it",
        EnumName(mode), TemplateName(), EnumName(Mode::OnlyCloseButton));
    // An error when the only button asked for is missing, but just a warning when both were asked
    // for, as the close button still remains.
    if (mode == Mode::OnlyViewButton) {
        Log::Exception(Error(message));
    } else {
        Log::Warning(message);
    }
    return Mode::OnlyCloseButton;
}

void UnlockPopup::SetResult(Result result) {
    // Unsubscribing first lets only one click count; a second one can neither set a result nor
    // close again.
    if (viewButton) viewButton->Clicked.Unsubscribe(this);
    closeButton->Clicked.Unsubscribe(this);
    taskCompletionSource_.TrySetResult(result);
    Close();
}

}  // namespace Vellamir::Common
