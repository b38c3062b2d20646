/*
 * Decides which missions follow when others are over. GetUpdatedMissionControllers notes the
 * highest id of each period, removes what is over, and lets HandOut fill the free places, first
 * daily and then weekly. HandOut picks configs through NextInTurn in order of id and starts them
 * in the present period, or in the next once the allowance is used up. The manager's state is not
 * touched: the list comes in by value and goes back as the result.
 */
#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "Common/Missions/MissionsManager.h"
#include "Common/Services/Log.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

using Engine::DateTime;
using Missions = MissionsManager::Missions;

/// The daily or the weekly half of a refill.
struct Rotation {
    DurationType period;
    const char* adjective;
    // How many missions of this period should be on show at once; `startsPerPeriod` limits how
    // many of them may start in the present one.
    int visibleTarget;
    int startsPerPeriod;
    /// The next mission is the one after this.
    int lastId;
};

// Gives 0 when there is no mission of that period, so the turn then begins at the lowest positive
// id.
int HighestId(const Missions& missions, DurationType period) {
    int highest = 0;
    for (const auto& mission : missions) {
        if (mission->Config().durationType == period) highest = std::max(highest, mission->Config().id);
    }
    return highest;
}

int Count(const Missions& missions, DurationType period, bool (MissionController::*holds)() const) {
    return static_cast<int>(std::ranges::count_if(missions, [&](const auto& mission) {
        return mission->Config().durationType == period && std::invoke(holds, mission);
    }));
}

/// The first of `choices` after `lastId`, going round, that is not on show; when all are, simply the first.
MissionConfig NextInTurn(std::vector<MissionConfig> choices, int lastId, const Missions& missions) {
    // With ids 1, 2, 3, 4 and a lastId of 2 the order becomes 3, 4, 1, 2; if 3 is visible, 4 is
    // taken. This needs choices sorted by id, and at least one of them, since the fallback is the
    // front.
    std::ranges::stable_partition(choices, [&](const MissionConfig& config) { return config.id > lastId; });
    const auto unused = std::ranges::find_if(choices, [&](const MissionConfig& config) {
        return std::ranges::none_of(missions, [&](const auto& mission) {
            return mission->Config().id == config.id && mission->IsVisibleInUI();
        });
    });
    return unused != choices.end() ? *unused : choices.front();
}

void HandOut(Missions& missions, Rotation rotation, const MissionsSettings& settings,
             std::vector<MissionConfig> choices, const IMissionsManagerHandler& handler) {
    std::erase_if(choices, [&](const MissionConfig& config) { return config.durationType != rotation.period; });
    // Counts claimed missions too while their period lasts, so claiming one does not free a start
    // in the same period.
    int started = Count(missions, rotation.period, &MissionController::IsWithinPeriod);
    int visible = Count(missions, rotation.period, &MissionController::IsVisibleInUI);

    // Too many visible missions are only reported; none is taken away, and the return below adds
    // none.
    if (visible > rotation.visibleTarget) {
        Log::Warning(fmt::format(
            "MissionsManager:: UpdateMissionsControllers - {0} visible {2} missions found, it's over the allowed {1} "
            "{2} missions simultaneously. Action: Is there a bug in the code that allow more missions to be created "
            "than expected ?",
            visible, rotation.visibleTarget, rotation.adjective));
    }
    if (choices.empty() || visible >= rotation.visibleTarget) return;
    if (rotation.period == DurationType::Day) {
        Log::Info(fmt::format(
            "MissionsManager:: UpdateMissionsControllers - {} daily missions to create. (todayMissionCount: {})",
            rotation.visibleTarget - visible, started));
    }

    const DateTime thisPeriod = MissionsManager::GetPeriodStartDateTime(rotation.period, settings.hourToStartMissions,
                                                                        settings.dayToStartWeeklyMissionsSundayIsZero);
    const DateTime nextPeriod = thisPeriod.AddDays(DaysIn(rotation.period));
    for (; visible < rotation.visibleTarget; ++visible) {
        const MissionConfig config = NextInTurn(choices, rotation.lastId, missions);
        // Moves the turn on, so the next pass looks beyond the mission just chosen.
        rotation.lastId = config.id;
        // Compared before counting up. With 3 starts per period, 2 started and 2 places free, the
        // first new mission starts in this period (2 < 3) and the second in the next (3 < 3
        // fails).
        const DateTime start = started++ < rotation.startsPerPeriod ? thisPeriod : nextPeriod;
        missions.push_back(handler.CreateMissionController(config, std::nullopt, start));
    }
}

}  // namespace

Missions MissionsManager::GetUpdatedMissionControllers(const MissionsSettings& settings,
                                                       const std::vector<MissionConfig>& configs, Missions missions,
                                                       const IMissionsManagerHandler& handler) {
    // Taken while the missions that are over are still there: the rotation goes on after them.
    const Rotation daily{DurationType::Day, "daily", settings.nDailyMissionsSimultaneously,
                         settings.nDailyMissionsByDay, HighestId(missions, DurationType::Day)};
    const Rotation weekly{DurationType::Week, "weekly", settings.nWeeklyMissionsSimultaneously,
                          settings.nWeeklyMissionsByWeek, HighestId(missions, DurationType::Week)};

    // A claimed mission stays to the end of its period, to count towards that period's allowance.
    std::erase_if(missions, [](const auto& mission) {
        // Both conditions are needed: a mission past its period stays while it is still visible,
        // so its row can show how it ended.
        const bool isOver = !mission->IsWithinPeriod() && !mission->IsVisibleInUI();
        if (isOver) mission->Deactivate();
        return isOver;
    });

    // Without configs the missions that remain are still returned, just with nothing added.
    if (configs.empty()) {
        Log::Warning(
            "MissionsManager:: UpdateMissionsControllers - No mission configs found. Action: check if the missions "
            "config file is valid.");
        return missions;
    }
    HandOut(missions, daily, settings, configs, handler);
    HandOut(missions, weekly, settings, configs, handler);
    return missions;
}

DateTime MissionsManager::GetPeriodStartDateTime(DurationType durationType, int hourToStartMissions,
                                                 int dayToStartWeeklyMissionsSundayIsZero) {
    const DateTime now = DateTimeNowProvider::GetNow();
    DateTime start = now.Date().AddHours(std::clamp(hourToStartMissions, 0, 23));
    if (durationType == DurationType::Week) {
        // Moves to the chosen day of the current Sunday-based week. On a Wednesday (3), a start on
        // Monday (1) gives 1 - 3 = -2 days, and a start on Friday (5) gives +2, which is still to
        // come and is corrected below.
        start = start.AddDays(dayToStartWeeklyMissionsSundayIsZero % 7 - static_cast<int>(now.DayOfWeek()));
    } else if (durationType != DurationType::Day) {
        throw Engine::OutOfRangeError(
            fmt::format("MissionsManager:: GetCurrentPeriodStartDateTime - Unknown durationType {}",
                        static_cast<int>(durationType)));
    }
    // A start that lies ahead belongs to the next period, so it goes back by one: at 04:00 with a
    // start hour of 6, the day began yesterday at 06:00. At exactly 06:00 the new day has begun.
    return start > now ? start.AddDays(-DaysIn(durationType)) : start;
}

}  // namespace Vellamir::Common
