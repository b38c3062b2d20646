/*
 * Names the advert's placement after the mode of the running board.
 */
#include "WordSearch/GameOver/GameOverWatchAdsButton.h"

#include "Engine/Core/Enum.h"
#include "WordSearch/Game/GameManager.h"

namespace Vellamir::WordSearch {

void GameOverWatchAdsButton::OnStarted() {
    WatchAdsButton::OnStarted();
    // Read once, at the start, so the game manager must exist by then.
    placement = Engine::EnumName(GameManager::Instance()->LevelMode()) + "_game_over_screen";
}

}  // namespace Vellamir::WordSearch
