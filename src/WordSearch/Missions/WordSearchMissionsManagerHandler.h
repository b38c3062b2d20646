#pragma once

#include "Common/Missions/IMissionsManagerHandler.h"

namespace Vellamir::WordSearch {

class WordSearchMissionsManagerHandler final : public Common::IMissionsManagerHandler {
public:
    std::shared_ptr<Common::MissionController> CreateMissionController(
        const Common::MissionConfig& config, std::optional<Common::MissionProgressState> state,
        Engine::DateTime startDateTime) const override;
    int GetMinStepToShowNotification(const Common::MissionConfig& config) const override;
    /// False for a mission of the themes or the genius mode while that is locked.
    bool CanBeDone(const Common::MissionConfig& config) const override;
    int GetUserLevel() const override;
};

}  // namespace Vellamir::WordSearch
