/*
 * Colours the graphic at the start by the toggle's current state, and afterwards by the value that
 * each change passes along.
 */
#include "Common/UI/Activation/ToggleSwitchColor.h"

#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Common {

void ToggleSwitchColor::OnStarted() {
    const auto toggle = Get<Engine::Toggle>();
    toggle->ValueChanged.Subscribe(this, &ToggleSwitchColor::Colorize);
    Colorize(toggle->IsOn());
}

void ToggleSwitchColor::Colorize(bool on) {
    // Without an assigned graphic a change has no effect.
    if (toColorize) toColorize->SetColor(on ? isOnColor : isOffColor);
}

}  // namespace Vellamir::Common
