/*
 * Copies the toggle's state into the animation graph once at the start, and again on each change
 * of value.
 */
#include "Common/UI/Activation/ToggleAnimator.h"

#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Binwise {

void ToggleAnimator::UpdateAnimator() {
    Get<Engine::Animator>()->SetBool(isOnParam, Get<Engine::Toggle>()->IsOn());
}

void ToggleAnimator::OnStarted() {
    // Shows the state the toggle starts with, without waiting for a change.
    UpdateAnimator();
    Get<Engine::Toggle>()->ValueChanged.Subscribe(this, &ToggleAnimator::UpdateAnimator);
}

}  // namespace Vellamir::Binwise
