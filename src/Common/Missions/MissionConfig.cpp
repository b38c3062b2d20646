/*
 * Reads missions and their settings from JSON, and derives from a mission's configuration what the
 * rest needs: its text in the player's language, its progress as a ratio and its length in days.
 * Nothing is kept between calls.
 */
#include "Common/Missions/MissionConfig.h"

#include "Engine/Json/Json.h"
#include "Engine/Math/Math.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::Common {

using namespace Engine;

// Only a translated text has its placeholder filled in: with a goal of 5, "Win {valueToReach}
// games" becomes "Win 5 games".
std::string MissionConfig::LocalizedDescription() const {
    const auto text = Localization::TryTranslate("Missions/" + type);
    return text ? Strings::ReplaceAll(*text, "{valueToReach}", std::to_string(valueToReach)) : description;
}

// A goal of 0 counts as reached, which also avoids a division by zero. Otherwise 3 of 12 gives
// 0.25 and 15 of 12 is clamped to 1. Without the casts, whole-number division would give 0 for
// everything below the goal.
float MissionConfig::RatioOf(int value) const {
    return valueToReach == 0 ? 1 : Clamp01(static_cast<float>(value) / static_cast<float>(valueToReach));
}

int DaysIn(DurationType period) {
    return period == DurationType::Day ? 1 : 7;
}

void from_json(const Json& json, MissionConfig& config) {
    ReadField(json, "id", config.id);
    ReadField(json, "type", config.type);
    ReadField(json, "valueToReach", config.valueToReach);
    ReadField(json, "description", config.description);
    ReadField(json, "durationType", config.durationType);
    ReadField(json, "reward", config.reward);
    ReadField(json, "rewardIfFirstIsOwned", config.rewardIfFirstIsOwned);
    ReadField(json, "minStepToShowNotification", config.minStepToShowNotification);
}

void from_json(const Json& json, MissionsSettings& settings) {
    ReadField(json, "unlockedAtPlayerLevel", settings.unlockedAtPlayerLevel);
    ReadField(json, "hourToStartMissions", settings.hourToStartMissions);
    ReadField(json, "dayToStartWeeklyMissionsSundayIsZero", settings.dayToStartWeeklyMissionsSundayIsZero);
    ReadField(json, "nDailyMissionsByDay", settings.nDailyMissionsByDay);
    ReadField(json, "nWeeklyMissionsByWeek", settings.nWeeklyMissionsByWeek);
    ReadField(json, "nDailyMissionsSimultaneously", settings.nDailyMissionsSimultaneously);
    ReadField(json, "nWeeklyMissionsSimultaneously", settings.nWeeklyMissionsSimultaneously);
}

}  // namespace Vellamir::Common
