/*
 * Pointer clicks and clicks made by code share one path: OnPointerClick calls Click, which checks
 * AcceptsInput before it lets OnClick raise the event.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Input/EventSystem.h"

namespace Vellamir::Engine {

Handle<Button> Button::At(Vector2 point) {
    const Handle<SceneObject> target = EventSystem::PressTargetAt(point);
    if (!target) return {};
    // The first button on the target that accepts input wins.
    for (const Handle<Button>& button : target->GetAll<Button>()) {
        if (button->AcceptsInput()) return button;
    }
    return {};
}

void Button::Click() {
    if (AcceptsInput()) OnClick();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void Button::OnClick() {
    Clicked.Raise();
}

}  // namespace Vellamir::Engine
