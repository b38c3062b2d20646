#pragma once

#include "Engine/Widgets/Selectable.h"

namespace Vellamir::Engine {

class ToggleGroup;

/// A control that a tap switches on and off. Its `StateChanged` is also raised for every change of value, notified or
/// not.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> ValueChanged;
    /// Optional: active while it is on.
    Handle<SceneObject> checkmark;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Handle<ToggleGroup> Group() const { return group_; }
    /// When it is on, the group's others go off.
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);

    Handle<ToggleGroup> group_;
    bool on_ = false;
};

/// Lets at most one of its toggles be on.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may switch off the toggle that is on.
    bool allowSwitchOff = false;

    Handle<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Vellamir::Engine
