/*
 * Plain save data for missions: a list of progress entries next to the totals, with both structs
 * naming their fields for JSON.
 */
#pragma once

#include <vector>

#include "Common/Missions/MissionProgressState.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// How many missions have reached each end.
struct MissionsCounters {
    int DailyExpiredTotal = 0;
    int DailyCompletedTotal = 0;
    int DailyClaimedTotal = 0;
    int DailyPurchasedTotal = 0;
    int WeeklyExpiredTotal = 0;
    int WeeklyCompletedTotal = 0;
    int WeeklyClaimedTotal = 0;
    int WeeklyPurchasedTotal = 0;

    JSON_FIELDS(MissionsCounters, DailyExpiredTotal, DailyCompletedTotal, DailyClaimedTotal, DailyPurchasedTotal,
                WeeklyExpiredTotal, WeeklyCompletedTotal, WeeklyClaimedTotal, WeeklyPurchasedTotal)
};

struct MissionsSaveState {
    std::vector<MissionProgressState> MissionProgressStates;
    // The type is qualified because the member bears the same name, which hides it inside this
    // struct.
    Common::MissionsCounters MissionsCounters;

    JSON_FIELDS(MissionsSaveState, MissionProgressStates, MissionsCounters)
};

}  // namespace Vellamir::Common
