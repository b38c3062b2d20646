/*
 * Subscribes a click handler that captures nothing and switches to the menu screen without any
 * condition or lock check.
 */
#include "WordSearch/UI/Menu/GoToMainMenuButton.h"

#include "Common/UI/Screens/UIManager.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/UI/Menu/MenuScreen.h"

namespace Vellamir::WordSearch {

void GoToMainMenuButton::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, [] { Common::UIManager::SetScreen<MenuScreen>(); });
}

}  // namespace Vellamir::WordSearch
