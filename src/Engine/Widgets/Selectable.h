#pragma once

#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// The base of the controls that can be pressed. It has no look of its own: its object or a descendant needs a graphic
/// to be hit. One that is not interactable still swallows the press.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Raised at once when `IsPressed` or `IsInteractable` changes, for whatever draws it.
    Event<> StateChanged;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressedBy_.has_value(); }
    /// Active, enabled and interactable, and no canvas group above forbids it.
    bool AcceptsInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    bool IsPressedBy(const PointerEvent& event) const { return pressedBy_ == event.pointerId; }
    void OnDeactivated() override;

private:
    void Release();

    std::optional<int> pressedBy_;
    bool interactable_ = true;
};

}  // namespace Vellamir::Engine
