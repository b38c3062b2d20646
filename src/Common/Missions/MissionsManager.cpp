/*
 * Owns the current missions, from catalogue and save to display. ParseConfig fills the catalogue
 * and asks for a refill; Refill loads or takes over the missions, lets
 * GetUpdatedMissionControllers choose the new list, subscribes to each mission, then stores,
 * announces and saves. After that, OnMissionUpdated counts status changes, queues notifications,
 * and asks for another refill once a mission is no longer visible. Refills do nothing until a
 * handler is set, missions are enabled and the player's level is high enough.
 */
#include "Common/Missions/MissionsManager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Missions/MissionNotificationView.h"
#include "Common/Missions/MissionsLocalNotificationsHandler.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/UI/Screens/UIManager.h"
#include "Common/UI/Screens/UnlockPopup.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

// Kept through PerRun and not in the manager, so subscribing needs no manager instance.
struct Events {
    Event<> visibleMissionsUpdated;
};

MissionsSettings Settings() {
    return LocalConfigManager::Instance()->GetParsedMissionSettings<MissionsSettings>();
}

bool IsDaily(const std::shared_ptr<MissionController>& mission) {
    return mission->Config().durationType == DurationType::Day;
}

/// Null for a status that is not counted.
int* CounterOf(MissionsCounters& counters, MissionStatus status, DurationType period) {
    const bool daily = period == DurationType::Day;
    switch (status) {
        case MissionStatus::Expired: return daily ? &counters.DailyExpiredTotal : &counters.WeeklyExpiredTotal;
        case MissionStatus::Claimed: return daily ? &counters.DailyClaimedTotal : &counters.WeeklyClaimedTotal;
        case MissionStatus::Completed: return daily ? &counters.DailyCompletedTotal : &counters.WeeklyCompletedTotal;
        default: return nullptr;
    }
}

}  // namespace

Event<>& MissionsManager::OnVisibleMissionsUpdated() {
    return PerRun<Events>().visibleMissionsUpdated;
}

Task<> MissionsManager::Initialize(std::shared_ptr<IMissionsManagerHandler> handler) {
    // Set before the loading starts: without a handler the refill that ParseConfig asks for would
    // do nothing.
    handler_ = std::move(handler);
    return ConfigWithDownloadableContentLoader::Initialize();
}

Task<> MissionsManager::Initialize() {
    throw InvalidOperationError("MissionsManager:: Initialize - Use the other Initialize method instead.");
}

void MissionsManager::ParseConfig(const ConfigWithDownloadableContent& config) {
    Log::Info("Parsing MissionsManager config file...");
    if (config.content.value_or("").empty()) {
        throw Error("Config content is empty. Action: check that the config is valid before calling this method.");
    }
    missionConfigs_ = FromJson<std::vector<MissionConfig>>(*config.content);
    std::erase_if(missionConfigs_, std::not_fn(&MissionConfig::IsValid));
    // NextInTurn relies on ascending ids to find the next mission. Entries with the same id keep
    // their catalogue order, and Load takes the first of them.
    std::ranges::stable_sort(missionConfigs_, {}, &MissionConfig::id);
    Log::Info(fmt::format("Missions loaded successfully : {} missions", missionConfigs_.size()));

    // Comes after the catalogue is ready, because Load drops saved missions whose config it cannot
    // find there.
    UpdateMissions();
    TryStartLocalNotifications();
}

// Can be called from within a refill, for example by a listener of the event. The inner call sets
// isRefillDue_ and returns, since isRefilling_ is already true; the outer loop then finds the flag
// set and runs Refill once more. Several such calls during one refill lead to a single further
// one.
void MissionsManager::UpdateMissions() {
    if (!AreMissionsAvailable()) return;
    isRefillDue_ = true;
    if (std::exchange(isRefilling_, true)) return;
    try {
        while (std::exchange(isRefillDue_, false)) Refill();
    } catch (...) {
        // Left set, this flag would make each later call return early, and the missions would
        // never be refilled again.
        isRefilling_ = false;
        throw;
    }
    isRefilling_ = false;
}

void MissionsManager::Refill() {
    Log::Info("[MissionsManager] Updating missions list...");
    // The save is read only while there are no missions in memory. Otherwise this copies the list
    // of pointers, so the old list stays intact for the loop below.
    Missions initial = missionControllers_.empty() ? Load() : missionControllers_;
    for (const auto& mission : missionControllers_) {
        // Counted before the new list is made, because the rotation may drop this mission and its
        // last status with it.
        TrackIfNeeded(*mission);
        mission->Deactivate();
        // Missions that stay are subscribed again below; without this they would report each
        // update twice.
        mission->Updated.Unsubscribe(this);
    }

    std::vector<MissionConfig> doable;
    std::ranges::copy_if(missionConfigs_, std::back_inserter(doable),
                         [this](const MissionConfig& config) { return handler_->CanBeDone(config); });
    missionControllers_ = GetUpdatedMissionControllers(Settings(), doable, std::move(initial), *handler_);

    for (const auto& mission : missionControllers_) {
        mission->Activate();
        mission->Updated.Subscribe(this, &MissionsManager::OnMissionUpdated);
    }
    // Stored first: a listener that throws must not keep a claim's mark out of the save.
    Store();
    OnVisibleMissionsUpdated().Raise();
    // Stores a second time, which takes in what the listeners changed, and writes the file.
    Save();
}

void MissionsManager::OnMissionUpdated(MissionController& mission) {
    TrackIfNeeded(mission);
    // A mission that has left the list frees its place, and the refill fills it and saves.
    if (!mission.IsVisibleInUI()) return UpdateMissions();

    const MissionStatus status = mission.Status();
    if (status == MissionStatus::JustProgressed) {
        // Widened first, since the difference of two ints can overflow an int.
        const std::int64_t step = std::int64_t{mission.GetValue()} - mission.GetPreviousSeenValue();
        // With a last seen value of 10 and a minimum step of 5, a value of 14 is only stored,
        // while 15 gets a notification. Small steps thus cost no file write.
        if (step < handler_->GetMinStepToShowNotification(mission.Config())) return Store();
    }
    // A completed mission whose progress has not been seen is announced however small its last
    // step was.
    if (status == MissionStatus::JustProgressed || (status == MissionStatus::Completed && !mission.HasSeenProgress())) {
        mission.MarkProgressSeen();
        MissionNotificationView::Enqueue(std::static_pointer_cast<MissionController>(mission.shared_from_this()));
    }
    Save();
}

// Counts each status once when it is reached, however often the mission reports it. A mission that
// is completed and then claimed adds one to both totals. Statuses without a counter leave the last
// tracked one untouched.
void MissionsManager::TrackIfNeeded(MissionController& mission) {
    const MissionStatus status = mission.Status();
    int* counter = CounterOf(missionsCounters_, status, mission.Config().durationType);
    if (!counter || status == mission.LastTrackedStatus()) return;
    *counter = SaturatingAdd(*counter, 1);
    mission.MarkStatusAsTracked();
}

MissionsManager::Missions MissionsManager::Load() {
    const std::string text = SaveManager::GetString(MISSIONS_STATE_SAVE_KEY);
    if (text.empty()) return {};
    try {
        const auto saved = FromJson<MissionsSaveState>(text);
        // Taken over before the missions are built: if building one throws, the list is reset but
        // the counters stay. If the text itself cannot be parsed, neither changes.
        missionsCounters_ = saved.MissionsCounters;
        Missions missions;
        for (const MissionProgressState& state : saved.MissionProgressStates) {
            const auto config = std::ranges::find(missionConfigs_, state.Id, &MissionConfig::id);
            // A saved mission whose config is gone is skipped with a warning, so the next Store no
            // longer contains it.
            if (config != missionConfigs_.end()) {
                missions.push_back(handler_->CreateMissionController(*config, state, DateTime()));
                continue;
            }
            Log::Warning(
                fmt::format("MissionsManager:: Load - missionProgressState {} not found in config. Action: check if "
                            "the mission has been removed in the configuration.",
                            state.Id));
        }
        return missions;
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Warning("Couldn't load missions state. Action: reset missions state.");
        return {};
    }
}

void MissionsManager::Store() const {
    MissionsSaveState saved{.MissionsCounters = missionsCounters_};
    for (const auto& mission : missionControllers_) saved.MissionProgressStates.push_back(mission->State());
    SaveManager::SetString(MISSIONS_STATE_SAVE_KEY, ToJson(saved));
}

void MissionsManager::Save() const {
    Log::Info(fmt::format("Saving {} missions...", missionControllers_.size()));
    Store();
    SaveManager::Save();
}

std::optional<Task<>> MissionsManager::TryShowMissionsUnlockedPopup() {
    if (!AreMissionsAvailable() || UnlockPopup::HasBeenDisplayed(UnlockPopupName)) return std::nullopt;
    auto& popup = UIManager::AddPopup<UnlockPopup>(UnlockPopupName);
    Task<> closed = IgnoreResult(popup.OpenAndWaitClose(UnlockPopup::Mode::OnlyCloseButton));
    // Earlier calls did nothing while the level was too low, so this may be the first refill. The
    // reminders come after the popup is opened because they check that it has been displayed.
    UpdateMissions();
    TryStartLocalNotifications();
    return closed;
}

bool MissionsManager::TryStartLocalNotifications() const {
    if (!AreMissionsAvailable() || !UnlockPopup::HasBeenDisplayed(UnlockPopupName)) return false;
    MissionsLocalNotificationsHandler::CreateInstance();
    return true;
}

MissionsManager::Missions MissionsManager::VisibleMissionControllers() const {
    Missions visible;
    std::ranges::copy_if(missionControllers_, std::back_inserter(visible), &MissionController::IsVisibleInUI);
    // Stable, so that within the daily and the weekly group the missions keep the order they were
    // handed out in.
    std::ranges::stable_partition(visible, IsDaily);
    return visible;
}

bool MissionsManager::AreMissionEnabled() {
    return LocalConfigManager::Instance()->ConfigData()->missionsEnabled;
}

bool MissionsManager::AreMissionsAvailable() const {
    // The null check has to stay ahead of the call on the handler.
    return handler_ && AreMissionEnabled() && handler_->GetUserLevel() >= PlayerLevelToUnlockMission();
}

int MissionsManager::PlayerLevelToUnlockMission() {
    return Settings().unlockedAtPlayerLevel;
}

int MissionsManager::MaxSimultaneousMissions() {
    const MissionsSettings settings = Settings();
    return settings.nDailyMissionsSimultaneously + settings.nWeeklyMissionsSimultaneously;
}

// Also true when there are no daily missions at all.
bool MissionsManager::HasNoDailyMissionsStarted() const {
    return std::ranges::none_of(missionControllers_,
                                [](const auto& mission) { return IsDaily(mission) && mission->GetValue() > 0; });
}

bool MissionsManager::HasOnlyOneDailyMissionLeft() const {
    const auto done = std::ranges::count_if(missionControllers_, [](const auto& mission) {
        const MissionStatus status = mission->Status();
        return IsDaily(mission) && (status == MissionStatus::Completed || status == MissionStatus::Claimed);
    });
    // With three missions a day, two done give 2 + 1 == 3 and so true; three done give 4 and so
    // false. Claimed missions still count because the refill keeps them until their period ends.
    return done + 1 == Settings().nDailyMissionsByDay;
}

bool MissionsManager::HasUnclaimedCompletedMissions() const {
    return std::ranges::count(missionControllers_, MissionStatus::Completed, &MissionController::Status) > 0;
}

}  // namespace Vellamir::Common
