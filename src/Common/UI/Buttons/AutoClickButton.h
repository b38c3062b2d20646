#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Beside a button: after a sweep of its `Shine` it reports a click by itself, unless the player clicks first.
class AutoClickButton final : public Engine::Component {
public:
    /// With true for the automatic click, and false for the player's.
    Engine::Event<bool> Clicked;

    /// A click of the player sets it.
    bool disableAutoClick = false;
    float delayInSec = 2.5F;
    float durationInSec = 3;

    /// Starts the wait afresh. It needs an active object and the configuration's `disableAutoNext` set, and throws when
    /// the object has no button.
    void StartAutoClick();

    bool Interactable() const;
    void SetInteractable(bool interactable);

private:
    void OnStarted() override;
    void Button_OnClick();

    Engine::Tween tween_;
};

}  // namespace Vellamir::Common
