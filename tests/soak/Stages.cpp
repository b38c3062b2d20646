/*
 * Prepares a save in which the player has already reached a given level, so that a run can begin
 * there. The Monkey calls it before the first frame.
 */
#include "soak/Stages.h"

#include "Common/Consumables/Inventory.h"
#include "Common/Saves/SaveManager.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::Soak {

void SavePlayerAt(int level, int coins) {
    using namespace WordSearch;
    if (level == 1) return;

    UserDatas::SetLevel(level);
    UserDatas::SetNbCompletedBoards(level - 1);
    UserDatas::SetTutoIsCompleted(true);
    // The comparisons are strict: at level 12 the missions popup and the daily state are still to
    // come, at 14 both are done.
    if (level > 2) UserDatas::SetBoosterTutoComplete(BoosterType::HINT);
    if (level > 4) UserDatas::SetBoosterTutoComplete(BoosterType::ROTATE);
    if (level > 6) UserDatas::SetBoosterTutoComplete(BoosterType::FAN);
    if (level > 12) Common::SaveManager::SetBool("MissionsUnlockPopup", true);
    if (level > 12) UserDatas::SetDailyFTUEState(GameModesFTUEState::DONE);
    if (level > 20) UserDatas::SetThemesFTUEState(GameModesFTUEState::DONE);
    if (level > 40) UserDatas::SetGeniusFTUEState(GameModesFTUEState::DONE);
    Common::SaveManager::SetObject(Common::Inventory::SaveKey,
                                   Engine::Json{{"Coin", coins}, {"Fan", 1}, {"Hint", 1}, {"Star", level / 7 * 6}});
    Common::SaveManager::Save();
}

}  // namespace Vellamir::Soak
