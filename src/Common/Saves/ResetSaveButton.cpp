/*
 * A click wipes the save before it quits, and by then the manager writes to memory, so a save on
 * quitting restores nothing.
 */
#include "Common/Saves/ResetSaveButton.h"

#include "Common/Saves/SaveManager.h"
#include "Engine/Device/Application.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

void ResetSaveButton::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, &ResetSaveButton::OnClick);
}

void ResetSaveButton::OnClick() {
    SaveManager::DeleteAllAndStopWriting();
    Engine::Application::Quit();
}

}  // namespace Vellamir::Common
