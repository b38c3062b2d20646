/*
 * Lets the base record the tap first, then shows the unlock popup if the player can't enter, or
 * else switches to the genius screen.
 */
#include "WordSearch/UI/Menu/GoToGeniusScreenButton.h"

#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/Genius/GeniusScreen.h"

namespace Vellamir::WordSearch {

void GoToGeniusScreenButton::GoToButton_OnClick() {
    GoToGameModeButton::GoToButton_OnClick();
    if (!CanEnter()) return ShowUnlockPopup("GameModeLockedImages/GameModeLocked_Genius");
    Common::UIManager::SetScreen<GeniusScreen>();
}

}  // namespace Vellamir::WordSearch
