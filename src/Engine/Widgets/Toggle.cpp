/*
 * Flips a value on click and keeps the toggles of a group exclusive. Membership lives in the
 * group's list, which SetGroup edits, and Set does the switching for clicks and code alike.
 */
#include "Engine/Widgets/Toggle.h"

#include <utility>

namespace Vellamir::Engine {

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (group_) std::erase(group_->toggles_, Handle(this));
    group_ = std::move(group);
    if (group_) group_->toggles_.emplace_back(this);
    if (on_) SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // This holds back taps alone; SetIsOn(false) still empties the group.
    const bool mustStayOn = on_ && group_ && !group_->allowSwitchOff;
    if (AcceptsInput() && !mustStayOn) SetIsOn(!on_);
}

void Toggle::OnCreated() {
    if (checkmark) checkmark->SetActive(on_);
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(on_, on) == on) return;
    // The others go off, and raise their events, before this one announces itself. They are set to
    // false, so the call does not spread further.
    if (on) SwitchOthersOff(notify);
    if (checkmark) checkmark->SetActive(on);
    StateChanged.Raise();
    if (notify) ValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group_) return;
    // Walks a copy, since handlers run inside the loop and may change the group's list.
    for (const Handle<Toggle>& other : std::vector(group_->toggles_)) {
        if (other && other.Get() != this) other->Set(false, notify);
    }
}

Handle<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Handle<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return {};
}

}  // namespace Vellamir::Engine
