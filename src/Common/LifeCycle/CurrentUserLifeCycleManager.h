#pragma once

#include <functional>
#include <string>

#include "Common/LifeCycle/UserLifeCycle.h"
#include "Common/Services/InitializationState.h"

/// The player's life cycle in this run. Changes go to the save store, and to disk with its next write. All but
/// `IncrementPlayTimeTodayOnGameEnded` throw before `Initialize`.
namespace Vellamir::Common::CurrentUserLifeCycleManager {

inline constexpr auto CURRENT_KEY = "currentUserLifeCycle";
inline constexpr auto USER_PLAYED_DAY_KEY = "userPlayedDayData";

/// Loads the record and counts this launch. When none is saved, `catchUp` may estimate one.
void Initialize(const std::function<UserLifeCycle()>& catchUp = {});
Common::InitializationState InitializationState();

/// Any amount but 1 is taken for a cheat, and stays out of the session's counts.
void AddEndedGameCount(const std::string& gameType, int amount = 1);
void IncrementPlayTimeTodayOnGameEnded(float elaspedTimeInGame);
/// For developers.
void ForceState(UserLifeCycle life);

/// Both of its tables are present.
UserLifeCycle GetCurrent();
UserPlayedDayData GetCurrentPlayedDayData();

}  // namespace Vellamir::Common::CurrentUserLifeCycleManager
