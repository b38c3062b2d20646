#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/Json/Json.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::Common {

/// By game type.
using GameCounts = std::map<std::string, int>;

/// How long and how much the player has played. Reading from a table that is absent is logged, and gives 0.
struct UserLifeCycle {
    int appLaunchCount = 0;
    /// Calendar days with a launch.
    int playedDayCount = 0;
    Engine::DateTime firstPlayedDateTime;
    Engine::DateTime lastPlayedDateTime;
    std::optional<GameCounts> gameTypesToEndedGameCounts;
    /// Since this launch.
    std::optional<GameCounts> gameTypesToEndedGameInSessionCounts;

    int GlobalEndedGameCount() const;
    int GlobalEndedGameCountInSession() const;
    int GetEndedGameCount(const std::string& gameType) const;
    int GetEndedGameCountInSession(const std::string& gameType) const;
    std::string ToString() const;

    JSON_FIELDS(UserLifeCycle, appLaunchCount, playedDayCount, firstPlayedDateTime, lastPlayedDateTime,
                gameTypesToEndedGameCounts, gameTypesToEndedGameInSessionCounts)
};

struct UserPlayedDayData {
    Engine::DateTime firstSessionDateTimeToday;
    int nGameToday = 0;
    float playTimeInMinutesToday = 0;

    JSON_FIELDS(UserPlayedDayData, firstSessionDateTimeToday, nGameToday, playTimeInMinutesToday)
};

}  // namespace Vellamir::Common
