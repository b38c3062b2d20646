#pragma once

#include <memory>
#include <optional>

#include "Common/Missions/MissionController.h"

namespace Vellamir::Common {

/// What the game supplies to `MissionsManager`.
class IMissionsManagerHandler {
public:
    virtual ~IMissionsManagerHandler() = default;

    /// A saved mission comes with its state, a new one with its start.
    virtual std::shared_ptr<MissionController> CreateMissionController(const MissionConfig& config,
                                                                       std::optional<MissionProgressState> state,
                                                                       Engine::DateTime startDateTime) const = 0;
    /// The least progress since the last toast that earns another.
    virtual int GetMinStepToShowNotification(const MissionConfig& config) const = 0;
    /// A mission that the player could not advance is not handed out.
    virtual bool CanBeDone(const MissionConfig& config) const = 0;
    virtual int GetUserLevel() const = 0;
};

}  // namespace Vellamir::Common
