#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Configs/ConfigWithDownloadableContentLoader.h"
#include "Common/Missions/IMissionsManagerHandler.h"
#include "Common/Missions/MissionsSaveState.h"
#include "Engine/Core/Event.h"

namespace Vellamir::Common {

/// Hands out daily and weekly missions from the catalogue, saves them, and announces their progress.
class MissionsManager final : public ConfigWithDownloadableContentLoader<MissionsManager> {
public:
    using Missions = std::vector<std::shared_ptr<MissionController>>;

    static constexpr auto MISSIONS_STATE_SAVE_KEY = "missionsState";
    static constexpr auto MISSIONS_SETTINGS_REMOTE_KEY = "missionsSettings";
    /// The popup's template, and the save flag that says it was shown.
    static constexpr auto UnlockPopupName = "MissionsUnlockPopup";

    /// After every refill.
    static Engine::Event<>& OnVisibleMissionsUpdated();

    std::string RemoteConfigKey() const override { return "missionsConfig"; }
    Engine::Task<> Initialize(std::shared_ptr<IMissionsManagerHandler> handler);
    /// Throws: a handler is needed.
    Engine::Task<> Initialize() override;
    void ParseConfig(const ConfigWithDownloadableContent& config) override;

    /// The refill: drops the missions that are over, hands out new ones, and saves. One asked for during a refill
    /// follows it.
    void UpdateMissions();
    /// Opens the popup once missions are available, and only once ever. Gives its task, or nothing:
    /// `if (const auto popup = missions->TryShowMissionsUnlockedPopup()) co_await *popup;`
    std::optional<Engine::Task<>> TryShowMissionsUnlockedPopup();
    /// Starts the reminders, once that popup has been shown.
    bool TryStartLocalNotifications() const;

    /// Daily ones first.
    Missions VisibleMissionControllers() const;
    /// The valid entries of the catalogue, by id.
    const std::vector<MissionConfig>& MissionConfigs() const { return missionConfigs_; }

    static bool AreMissionEnabled();
    /// Enabled, and the player's level is high enough. False before `Initialize`.
    bool AreMissionsAvailable() const;
    static int PlayerLevelToUnlockMission();
    static int MaxSimultaneousMissions();

    bool HasNoDailyMissionsStarted() const;
    bool HasOnlyOneDailyMissionLeft() const;
    bool HasUnclaimedCompletedMissions() const;

    /// The rule of the refill: those of `missions` that stay, then the new daily ones, then the new weekly ones.
    static Missions GetUpdatedMissionControllers(const MissionsSettings& settings,
                                                 const std::vector<MissionConfig>& configs, Missions missions,
                                                 const IMissionsManagerHandler& handler);
    /// When the present day or week began. An hour outside 0 to 23 counts as the nearer of the two.
    static Engine::DateTime GetPeriodStartDateTime(DurationType durationType, int hourToStartMissions,
                                                   int dayToStartWeeklyMissionsSundayIsZero);

private:
    void Refill();
    void OnMissionUpdated(MissionController& mission);
    void TrackIfNeeded(MissionController& mission);
    Missions Load();
    /// Puts the missions in the save store; `Save` also writes the file.
    void Store() const;
    void Save() const;

    std::shared_ptr<IMissionsManagerHandler> handler_;
    std::vector<MissionConfig> missionConfigs_;
    Missions missionControllers_;
    MissionsCounters missionsCounters_;
    bool isRefilling_ = false;
    bool isRefillDue_ = false;
};

void MissionsUnlockPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
