/*
 * At start, hooks its object's button so that a click clears the saved cheat flag.
 */
#include "Common/Cheat/DisableCheatButton.h"

#include "Common/Cheat/CheatButton.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

void DisableCheatButton::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, [] { CheatButton::SetCheatIsActive(false); });
}

}  // namespace Vellamir::Common
