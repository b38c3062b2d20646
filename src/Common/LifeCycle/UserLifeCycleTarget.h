#pragma once

#include <optional>
#include <string>

#include "Common/LifeCycle/UserLifeCycle.h"

namespace Vellamir::Common {

/// How much further on "later" is.
struct RemindMeLaterRules {
    int additiveAppLaunch = 0;
    int additiveDay = 0;
    int additiveGlobalEndedGame = 0;
    std::optional<GameCounts> additiveEndedGames;

    JSON_FIELDS(RemindMeLaterRules, additiveAppLaunch, additiveDay, additiveGlobalEndedGame, additiveEndedGames)
};

/// A point in a player's life, to compare the present with.
struct UserLifeCycleTarget {
    int appLaunchCount = 0;
    int playedDayCount = 0;
    int globalEndedGameCount = 0;
    int globalEndedGameCountInSession = 0;
    /// Only the game types that they list are compared.
    std::optional<GameCounts> gameTypesToEndedGameCounts;
    std::optional<GameCounts> gameTypesToEndedGameInSessionCounts;

    static UserLifeCycleTarget From(const UserLifeCycle& life);
    static UserLifeCycleTarget From(const RemindMeLaterRules& rules);

    UserLifeCycleTarget operator+(const UserLifeCycleTarget& other) const;
    std::string ToString() const;

    JSON_FIELDS(UserLifeCycleTarget, appLaunchCount, playedDayCount, globalEndedGameCount,
                globalEndedGameCountInSession, gameTypesToEndedGameCounts, gameTypesToEndedGameInSessionCounts)
};

/// Each holds when it holds for every count, so both may be false.
bool operator<=(const UserLifeCycle& life, const UserLifeCycleTarget& target);
bool operator>=(const UserLifeCycle& life, const UserLifeCycleTarget& target);

}  // namespace Vellamir::Common
