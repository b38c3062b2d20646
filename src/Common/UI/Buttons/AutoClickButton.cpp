/*
 * Runs a tween that moves the shine and, at its end, reports an automatic click. A click of the
 * player reports itself, stops the tween and blocks later starts through `disableAutoClick`.
 */
#include "Common/UI/Buttons/AutoClickButton.h"

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

void AutoClickButton::StartAutoClick() {
    if (disableAutoClick || !Owner().IsActiveInScene()) return;
    if (!LocalConfigManager::Instance()->ConfigData()->disableAutoNext) return;

    const auto shine = Owner().GetInChildren<Engine::Shine>();
    if (!shine) {
        Log::Warning(
            "AutoClickButton: No Shine component found in itself or children. "
            "The progression feedback will be disabled.");
    }
    if (!Get<Engine::Button>()) {
        throw Engine::Error("AutoClickButton: No Button component found. Action: add a Button component to " +
                            Owner().Name());
    }

    // Without a shine the tween still runs its full time over a value that goes nowhere, so the
    // automatic click comes all the same.
    const auto sweep = [shine] { return shine ? shine->Position() : 0; };
    const auto setSweep = [shine](float value) {
        if (shine) shine->SetPosition(value);
    };
    // A second start must end the first tween, or both would complete and report a click.
    tween_.Kill();
    // With the default times the click comes 2.5 + 3 = 5.5 seconds after the start.
    tween_ = Engine::Tween::To(*this, sweep, setSweep, 1.0F, durationInSec).SetDelay(delayInSec).OnComplete([this] {
        // Checked at the end, since the button may have been disabled during the wait.
        if (Interactable()) Clicked.Raise(true);
    });
}

bool AutoClickButton::Interactable() const {
    return Get<Engine::Button>()->IsInteractable();
}

void AutoClickButton::SetInteractable(bool interactable) {
    Get<Engine::Button>()->SetInteractable(interactable);
}

void AutoClickButton::OnStarted() {
    if (const auto button = Get<Engine::Button>()) button->Clicked.Subscribe(this, &AutoClickButton::Button_OnClick);
}

void AutoClickButton::Button_OnClick() {
    Clicked.Raise(false);
    // Set after the event, so a tween that a handler of `Clicked` has just started is killed too.
    disableAutoClick = true;
    tween_.Kill();
}

}  // namespace Vellamir::Common
