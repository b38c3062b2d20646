/*
 * From the start of the component on, passes each click of the button straight to
 * `Application::Quit`.
 */
#include "Common/UI/Buttons/QuitButtonHandler.h"

#include "Engine/Device/Application.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Binwise {

void QuitButtonHandler::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, Engine::Application::Quit);
}

}  // namespace Vellamir::Binwise
