#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Beside a `Button` and a `CanvasGroup`: switches the button off, or fades it out.
class ButtonEnablable final : public Engine::Component {
public:
    /// Shown over the button while it is off. Optional.
    Engine::Handle<Engine::SceneObject> disabledColorFilter;

    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool value);
    /// A hidden button keeps its place, and still takes touches.
    void Show(bool value);

private:
    bool isInteractable_ = true;
};

}  // namespace Vellamir::WordSearch
