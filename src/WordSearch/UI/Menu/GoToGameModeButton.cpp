/*
 * Handles what the mode buttons share: the marker of a new mode, the record of a visit and the
 * popup for a locked mode. This base doesn't change screens; its overrides do that after calling
 * it.
 */
#include "WordSearch/UI/Menu/GoToGameModeButton.h"

#include "Common/Configs/LocalConfigManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/AdventureMode/GameModeUnlockPopup.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

void GoToGameModeButton::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, &GoToGameModeButton::GoToButton_OnClick);
    // The marker is optional. It is set once here and doesn't follow later changes.
    if (gameModeUnlockedWitness) {
        gameModeUnlockedWitness->SetActive(UserDatas::IsLevelModeUnlocked(levelMode) &&
                                           !UserDatas::IsGameModePlayed(levelMode));
    }
}

void GoToGameModeButton::GoToButton_OnClick() {
    // While the player can't enter, this passes false, so a refused tap doesn't count as a visit.
    UserDatas::SetGameModePlayed(levelMode, CanEnter());
}

bool GoToGameModeButton::CanEnter() const {
    return UserDatas::IsLevelModeUnlocked(levelMode) ||
           !Common::LocalConfigManager::Instance()->ConfigData()->gamemodesUxUpdate;
}

void GoToGameModeButton::ShowUnlockPopup(const Engine::Sprite& picture) const {
    Common::UIManager::AddPopup<GameModeUnlockPopup>().OpenAndWaitClose(
        GameSettings::GetLevelModeUnlockLevel(levelMode), picture);
}

}  // namespace Vellamir::WordSearch
