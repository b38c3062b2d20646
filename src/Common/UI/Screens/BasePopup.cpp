/*
 * Puts off a popup's opening to the late frame, completes its task at the moment WaitMode names,
 * and destroys its object after closing. A popup whose opening is withdrawn takes the same way out
 * at once.
 */
#include "Common/UI/Screens/BasePopup.h"

#include <utility>

#include "Common/Services/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Resources.h"

namespace Vellamir::Common {

using namespace Engine;

Task<> BasePopup::OpenAndWaitClose() {
    delayedOpen_ = true;
    return completionSource_.GetTask();
}

void BasePopup::OnLateFrame() {
    if (std::exchange(delayedOpen_, false)) Open();
}

void BasePopup::OnRemoved() {
    Log::Info("Destroyed " + TypeName(typeid(*this)));
}

void BasePopup::OnTargetedStateUpdated() {
    AnimatedUIElement::OnTargetedStateUpdated();
    if (!WasOpeningWithdrawn()) return;
    // Neither Closing nor Closed will be reported, so both waits end here, the second one in
    // Dismiss. WAIT_MANUAL still needs its own call of TrySetWaitCompleted.
    CompleteIf(PopupWaitMode::WAIT_UNTIL_CLOSING);
    Dismiss();
}

void BasePopup::OnCurrentStateUpdated() {
    AnimatedUIElement::OnCurrentStateUpdated();
    if (CurrentState() == UIState::Closing) CompleteIf(PopupWaitMode::WAIT_UNTIL_CLOSING);

    // A new popup reports Closed on its way to opening.
    const bool aboutToOpen = delayedOpen_ || TargetedState() == UITargetedState::Opened;
    if (CurrentState() == UIState::Closed && !aboutToOpen) Dismiss();
}

void BasePopup::CompleteIf(PopupWaitMode mode) {
    if (WaitMode() == mode) TrySetWaitCompleted();
}

void BasePopup::Dismiss() {
    CompleteIf(PopupWaitMode::WAIT_UNTIL_CLOSED);
    Owner().Destroy();
    Resources::ReleaseUnused();
}

}  // namespace Vellamir::Common
