/*
 * Lets one pointer at a time hold a control down and tells listeners of each change. The first
 * accepted press wins, and other pointers count for nothing until it ends by release, deactivation
 * or a change of interactability.
 */
#include "Engine/Widgets/Selectable.h"

#include <utility>

#include "Engine/Graphics/CanvasGroup.h"

namespace Vellamir::Engine {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    // The press is dropped here, so the pointer's later release matches nothing and raises no
    // further event.
    pressedBy_.reset();
    StateChanged.Raise();
}

bool Selectable::AcceptsInput() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (IsPressed() || !AcceptsInput()) return;
    pressedBy_ = event.pointerId;
    StateChanged.Raise();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (IsPressedBy(event)) Release();
}

void Selectable::OnDeactivated() {
    if (IsPressed()) Release();
}

void Selectable::Release() {
    pressedBy_.reset();
    StateChanged.Raise();
}

}  // namespace Vellamir::Engine
