/*
 * Makes targets from a life cycle or from reminder rules, adds them, and compares a life cycle
 * with them. A snapshot plus the rules gives a point further on, and operator>= then tells whether
 * the player has got there. Both comparisons share HoldsForAll and differ only in the relation
 * they pass to it.
 */
#include "Common/LifeCycle/UserLifeCycleTarget.h"

#include <algorithm>
#include <functional>

namespace Vellamir::Common {
namespace {

// Absent and empty counts mean the same to the code below.
GameCounts OrEmpty(const std::optional<GameCounts>& counts) {
    return counts.value_or(GameCounts());
}

// A type found on one side only keeps its count: {A: 2} plus {A: 1, B: 3} gives {A: 3, B: 3}.
GameCounts Sum(const std::optional<GameCounts>& left, const std::optional<GameCounts>& right) {
    GameCounts sum = OrEmpty(left);
    for (const auto& [type, count] : OrEmpty(right)) sum[type] += count;
    return sum;
}

// Calls `holds` with the player's number first and the limit second; swapping them would reverse
// both operators. Absent limits add no condition.
template <class Compare>
bool HoldsForAll(const UserLifeCycle& life, const UserLifeCycleTarget& target, Compare holds) {
    // `countOf` is a pointer to a member function, which std::invoke calls on `life` with the game
    // type.
    const auto holdsByType = [&](const std::optional<GameCounts>& limits, auto countOf) {
        return std::ranges::all_of(OrEmpty(limits), [&](const auto& limit) {
            return holds(std::invoke(countOf, life, limit.first), limit.second);
        });
    };
    return holds(life.appLaunchCount, target.appLaunchCount) && holds(life.playedDayCount, target.playedDayCount) &&
           holds(life.GlobalEndedGameCount(), target.globalEndedGameCount) &&
           holds(life.GlobalEndedGameCountInSession(), target.globalEndedGameCountInSession) &&
           holdsByType(target.gameTypesToEndedGameCounts, &UserLifeCycle::GetEndedGameCount) &&
           holdsByType(target.gameTypesToEndedGameInSessionCounts, &UserLifeCycle::GetEndedGameCountInSession);
}

}  // namespace

UserLifeCycleTarget UserLifeCycleTarget::From(const UserLifeCycle& life) {
    return {.appLaunchCount = life.appLaunchCount,
            .playedDayCount = life.playedDayCount,
            .globalEndedGameCount = life.GlobalEndedGameCount(),
            .globalEndedGameCountInSession = life.GlobalEndedGameCountInSession(),
            .gameTypesToEndedGameCounts = OrEmpty(life.gameTypesToEndedGameCounts),
            .gameTypesToEndedGameInSessionCounts = OrEmpty(life.gameTypesToEndedGameInSessionCounts)};
}

// Rules have no counts for the session, so these stay at zero or absent, and adding the rules
// leaves the session counts of the other side unchanged.
UserLifeCycleTarget UserLifeCycleTarget::From(const RemindMeLaterRules& rules) {
    return {.appLaunchCount = rules.additiveAppLaunch,
            .playedDayCount = rules.additiveDay,
            .globalEndedGameCount = rules.additiveGlobalEndedGame,
            .gameTypesToEndedGameCounts = OrEmpty(rules.additiveEndedGames)};
}

// With 5 launches in a snapshot and 3 in the rules, the sum asks for 8.
UserLifeCycleTarget UserLifeCycleTarget::operator+(const UserLifeCycleTarget& other) const {
    return {.appLaunchCount = appLaunchCount + other.appLaunchCount,
            .playedDayCount = playedDayCount + other.playedDayCount,
            .globalEndedGameCount = globalEndedGameCount + other.globalEndedGameCount,
            .globalEndedGameCountInSession = globalEndedGameCountInSession + other.globalEndedGameCountInSession,
            .gameTypesToEndedGameCounts = Sum(gameTypesToEndedGameCounts, other.gameTypesToEndedGameCounts),
            .gameTypesToEndedGameInSessionCounts =
                Sum(gameTypesToEndedGameInSessionCounts, other.gameTypesToEndedGameInSessionCounts)};
}

std::string UserLifeCycleTarget::ToString() const {
    return Engine::ToJson(*this);
}

bool operator<=(const UserLifeCycle& life, const UserLifeCycleTarget& target) {
    return HoldsForAll(life, target, std::less_equal());
}

bool operator>=(const UserLifeCycle& life, const UserLifeCycleTarget& target) {
    return HoldsForAll(life, target, std::greater_equal());
}

}  // namespace Vellamir::Common
