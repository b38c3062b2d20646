/*
 * From the start of the component on, a click destroys the object, and the button with it.
 */
#include "Common/UI/Buttons/RecButtonHandler.h"

#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

void RecButtonHandler::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, [this] { Owner().Destroy(); });
}

}  // namespace Vellamir::Common
