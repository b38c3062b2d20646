#pragma once

#include <cstdint>
#include <string>

#include "Engine/Json/JsonFwd.h"

namespace Vellamir::Common {

enum class DurationType { Day = 0, Week = 1 };

/// One entry of the mission list.
struct MissionConfig {
    /// Missions are handed out in the order of their ids.
    int id = 0;
    /// What advances it, in the game's terms. Its text is the term "Missions/<type>".
    std::string type;
    std::uint32_t valueToReach = 0;
    /// Shown as it is when there is no such term.
    std::string description;
    DurationType durationType = DurationType::Day;
    /// Reward ids.
    std::string reward;
    std::string rewardIfFirstIsOwned;
    /// The least progress between two toasts.
    int minStepToShowNotification = 0;

    bool IsValid() const { return id > 0 && !description.empty() && !reward.empty(); }
    /// In the player's language.
    std::string LocalizedDescription() const;
    /// How far `value` is on the way, from 0 to 1.
    float RatioOf(int value) const;
};

/// The configuration key "missionsSettings".
struct MissionsSettings {
    int unlockedAtPlayerLevel = 0;
    /// The local hour at which days and weeks begin.
    int hourToStartMissions = 0;
    int dayToStartWeeklyMissionsSundayIsZero = 0;
    /// How many may start within one period.
    int nDailyMissionsByDay = 0;
    int nWeeklyMissionsByWeek = 0;
    /// How many are on show at once.
    int nDailyMissionsSimultaneously = 0;
    int nWeeklyMissionsSimultaneously = 0;
};

int DaysIn(DurationType period);

void from_json(const Engine::Json& json, MissionConfig& config);
void from_json(const Engine::Json& json, MissionsSettings& settings);

}  // namespace Vellamir::Common
