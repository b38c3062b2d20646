/*
 * Supplies the missions system with what is particular to this game: the controller to create, the
 * notification step, whether a mission can be done now, and the player's level.
 */
#include "WordSearch/Missions/WordSearchMissionsManagerHandler.h"

#include <algorithm>

#include "Common/Configs/LocalConfigManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Missions/MissionType.h"
#include "WordSearch/Missions/WordSearchMissionController.h"

namespace Vellamir::WordSearch {

using Common::MissionConfig;

// One class serves all types, since the controller reads the type from its configuration as events
// come in.
std::shared_ptr<Common::MissionController> WordSearchMissionsManagerHandler::CreateMissionController(
    const MissionConfig& config, std::optional<Common::MissionProgressState> state,
    Engine::DateTime startDateTime) const {
    return std::make_shared<WordSearchMissionController>(config, state, startDateTime);
}

int WordSearchMissionsManagerHandler::GetMinStepToShowNotification(const MissionConfig& config) const {
    // A configured step of 0 or less becomes 1, and 5 stays 5.
    return std::max(1, config.minStepToShowNotification);
}

bool WordSearchMissionsManagerHandler::CanBeDone(const MissionConfig& config) const {
    using namespace MissionType;
    // Locks matter just when this configuration flag is on. With it off, each mission passes.
    if (!Common::LocalConfigManager::Instance()->ConfigData()->gamemodesUxUpdate) return true;
    const std::string& type = config.type;
    if (type == FinishXThemesLevelsInEasy || type == FinishXThemesLevelsInMedium || type == FinishXThemesLevelsInHard) {
        return UserDatas::IsLevelModeUnlocked(LevelMode::Themes);
    }
    return type != ReachXPointsInGenius || UserDatas::IsLevelModeUnlocked(LevelMode::Genius);
}

int WordSearchMissionsManagerHandler::GetUserLevel() const {
    return UserDatas::Level();
}

}  // namespace Vellamir::WordSearch
