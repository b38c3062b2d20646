/*
 * After the base has recorded the tap, either explains the lock with the themes picture or
 * switches to the themes screen.
 */
#include "WordSearch/UI/Menu/GoToThemeScreenButton.h"

#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/Themes/ThemesScreen.h"

namespace Vellamir::WordSearch {

void GoToThemeScreenButton::GoToButton_OnClick() {
    GoToGameModeButton::GoToButton_OnClick();
    if (!CanEnter()) return ShowUnlockPopup("GameModeLockedImages/GameModeLocked_Theme");
    Common::UIManager::SetScreen<ThemesScreen>();
}

}  // namespace Vellamir::WordSearch
