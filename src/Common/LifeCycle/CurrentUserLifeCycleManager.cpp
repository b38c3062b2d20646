/*
 * Tracks launches, played days and finished games for the current run, and mirrors them to two
 * save entries: the lifelong record and the record of the day. `Initialize` loads or creates both,
 * counts this launch and stores them; the guarded functions then work on the copy in memory.
 * Updates to the day's record start from its saved copy, which replaces the one in memory, so a
 * change made only in memory would be lost.
 */
#include "Common/LifeCycle/CurrentUserLifeCycleManager.h"

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common::CurrentUserLifeCycleManager {
namespace {

using Engine::DateTime;

struct State {
    Common::InitializationState initialization = InitializationState::None;
    UserLifeCycle current;
    UserPlayedDayData today;
};

State& Self() {
    return Engine::PerRun<State>();
}

// The gate for functions that need a loaded record. It also throws while `Initialize` is still
// running, for instance when `catchUp` calls `GetCurrent`.
State& Initialized() {
    if (Self().initialization == InitializationState::Initialized) return Self();
    throw Engine::InvalidOperationError(
        "[CurrentUserLifeCycleManager] Cannot call until initialization has been performed. Action: Call Initialize()");
}

std::optional<UserPlayedDayData> SavedDay() {
    return SaveManager::TryGetObject<UserPlayedDayData>(USER_PLAYED_DAY_KEY);
}

void Save() {
    SaveManager::SetObject(CURRENT_KEY, Self().current);
    SaveManager::SetObject(USER_PLAYED_DAY_KEY, Self().today);
}

// `AddEndedGameCount` dereferences both tables without checking, so a record passes through here
// before it becomes the current one.
UserLifeCycle WithBothTables(UserLifeCycle life) {
    if (!life.gameTypesToEndedGameCounts) life.gameTypesToEndedGameCounts = GameCounts();
    if (!life.gameTypesToEndedGameInSessionCounts) life.gameTypesToEndedGameInSessionCounts = GameCounts();
    return life;
}

// Tries the save, then `catchUp`, then a blank record that has only its first played time set. A
// `catchUp` that throws a standard exception is logged and does not stop the launch.
UserLifeCycle Load(const std::function<UserLifeCycle()>& catchUp) {
    if (auto saved = SaveManager::TryGetObject<UserLifeCycle>(CURRENT_KEY)) {
        if (!saved->gameTypesToEndedGameCounts) {
            Log::Warning("Getting current without gameTypesToEndedGameCounts beeing initialized");
        }
        // A launch starts a new session, so the counts saved by the last one are dropped;
        // `WithBothTables` then puts an empty table in their place.
        saved->gameTypesToEndedGameInSessionCounts.reset();
        Log::Info("Get current UserLifeCycle from save");
        return *saved;
    }

    Log::Info("Fail to get current UserLifeCycle, using default value");
    try {
        if (catchUp) return catchUp();
    } catch (const std::exception&) {
        Log::Exception(Engine::Error(
            "Fail to get userLifeCycle from catch-up function. Falling back to default. Action: check you catch-up "
            "function",
            std::current_exception()));
    }
    return {.firstPlayedDateTime = DateTime::Now()};
}

}  // namespace

void Initialize(const std::function<UserLifeCycle()>& catchUp) {
    State& state = Self();
    if (state.initialization != InitializationState::None) {
        Log::Warning("Try to initialize twice. Action: ensure you are calling Initialize only one time");
        return;
    }
    // Set before `catchUp` runs, so that a nested call to `Initialize` returns with a warning
    // instead of recursing.
    state.initialization = InitializationState::IsInitializing;
    state.current = WithBothTables(Load(catchUp));

    const DateTime now = DateTimeNowProvider::GetNow();
    // Compares calendar dates, not elapsed hours: last played at 23:50 and launched again at 00:10
    // counts as a new day. If the clock has gone back to an earlier date, no day is added.
    const bool isNewDay = state.current.lastPlayedDateTime.Date() < now.Date();
    if (isNewDay) ++state.current.playedDayCount;
    // Has to be read before `Save` below overwrites it. A second launch on the same day carries on
    // with this record, and a new day starts from zero.
    const auto savedDay = SavedDay();
    state.today = savedDay && !isNewDay ? *savedDay : UserPlayedDayData{.firstSessionDateTimeToday = now};

    // Updated only after the comparison above, which needs the previous launch's time.
    state.current.lastPlayedDateTime = now;
    ++state.current.appLaunchCount;
    Save();
    Log::Info("Current = " + state.current.ToString());
    state.initialization = InitializationState::Initialized;
}

Common::InitializationState InitializationState() {
    return Self().initialization;
}

void AddEndedGameCount(const std::string& gameType, int amount) {
    State& state = Initialized();
    (*state.current.gameTypesToEndedGameCounts)[gameType] += amount;
    // With an amount of 5, the total grows by 5, the session's count stays as it is, and the day's
    // count below still grows by 1.
    if (amount == 1) {
        ++(*state.current.gameTypesToEndedGameInSessionCounts)[gameType];
    } else {
        Log::Warning(
            "Detect cheat usage (changing level without increase it by one). System does not increase "
            "gameTypesToEndedGameInSessionCounts. Action: if you do not use any cheat and considere "
            "gameTypesToEndedGameInSessionCounts should increase, check what is happening.");
    }
    if (const auto savedDay = SavedDay()) {
        state.today = *savedDay;
        ++state.today.nGameToday;
    }
    Save();
}

void IncrementPlayTimeTodayOnGameEnded(float elaspedTimeInGame) {
    // Takes the state without the gate, since this may run before `Initialize`. The time is then
    // added straight to the saved day; if none is saved, it is not counted.
    State& state = Self();
    if (const auto savedDay = SavedDay()) {
        state.today = *savedDay;
        // Seconds become minutes: 90 adds 1.5.
        state.today.playTimeInMinutesToday += elaspedTimeInGame / 60;
        SaveManager::SetObject(USER_PLAYED_DAY_KEY, state.today);
    }
    // Until it has been loaded, the record in memory is blank.
    if (state.initialization == InitializationState::Initialized) Save();
}

// Replaces the lifelong record only; the day's record stays as it was.
void ForceState(UserLifeCycle life) {
    Initialized().current = WithBothTables(std::move(life));
    Save();
}

// Gives a copy, so editing it changes nothing here.
UserLifeCycle GetCurrent() {
    return Initialized().current;
}

UserPlayedDayData GetCurrentPlayedDayData() {
    return Initialized().today;
}

}  // namespace Vellamir::Common::CurrentUserLifeCycleManager
