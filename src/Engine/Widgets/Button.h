#pragma once

#include "Engine/Widgets/Selectable.h"

namespace Vellamir::Engine {

/// A control that is tapped: `button->Clicked.Subscribe(this, &Menu::OnPlay)`.
class Button : public Selectable, public IPointerClickHandler {
public:
    /// The button that a tap at `point` would press now.
    static Handle<Button> At(Vector2 point);

    Event<> Clicked;

    /// Does what a tap does; nothing unless it `AcceptsInput`.
    void Click();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// Raises `Clicked`.
    virtual void OnClick();
};

}  // namespace Vellamir::Engine
