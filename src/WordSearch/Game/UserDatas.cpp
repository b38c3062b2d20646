/*
 * Reads and writes the player's lasting facts straight through the save store and keeps no copy in
 * memory. Reads supply a starting value when a key is absent, so a new player needs no setup step.
 * Some reads also write: a mode's unlock, the FTUE states and the legacy board are settled on
 * first need and the outcome is stored. Consumable amounts belong to `Consumables` and are only
 * read here. Theme scores form one record, which is loaded whole, changed and stored whole again.
 */
#include "WordSearch/Game/UserDatas.h"

#include <algorithm>
#include <exception>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Enum.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Datas/BoardState.h"
#include "WordSearch/Datas/LevelModeBackwardCompatibility.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch::UserDatas {
namespace {

using Common::SaveManager;

// These strings are the format of existing saves: after a rename, the stored value reads as
// absent. Several differ in style or wording from their constants, such as `CompletedBoards`, so
// they can't be derived from them.
constexpr auto LevelKey = "level";
constexpr auto TutoIsCompletedKey = "TutoCompleted";
constexpr auto TutoCollectionIsCompletedKey = "tutoCollectionIsCompleted";
constexpr auto NbCompletedBoardsKey = "CompletedBoards";
constexpr auto BackgroundIDKey = "BackgroundName";
constexpr auto AllBackgroundsAreUnlockedKey = "AllBackgroundsAreUnlocked";
constexpr auto CustomizationInterfaceColorIdKey = "customInterfaceColor";
constexpr auto CustomizationHighlighterIdKey = "customHighlighterId";
constexpr auto CurrentChainIdKey = "CurrentChainId";
constexpr auto IsFirstDailyKey = "FirstDaily";
constexpr auto DailyCurrentChainIndexKey = "currentChainIndex";
constexpr auto DailyPreviousChainStateKey = "previousChainState";
constexpr auto CurrentDifficultyKey = "CurrentDifficulty";
constexpr auto DailyFTUEStateKey = "DailyFTUEState";
constexpr auto ThemesFTUEStateKey = "ThemesFTUEState";
constexpr auto GeniusFTUEStateKey = "GeniusFTUEState";
constexpr auto ThemesKey = "Themes";
constexpr auto PurchasedThemesKey = "PurchasedThemes";
/// Where versions with a single mode kept the board in play.
constexpr auto LegacyBoardKey = "levelBoard";

// The key contains the enumerator's name, so `Adventure` gives `boardAdventure`. Renaming a
// `LevelMode` enumerator would lose the boards stored under the former name.
std::string BoardKey(LevelMode mode) {
    return "board" + Engine::EnumName(mode);
}

// Depends on the enumerator's name too: after renaming a booster, its tutorial would count as not
// completed.
std::string BoosterTutoKey(BoosterType booster) {
    return "boosterTuto" + Engine::EnumName(booster);
}

// Goes through the old mode name so that unlocks stored under it stay readable. Two modes that map
// to the same old name would share one key.
std::string UnlockedKey(LevelMode mode) {
    return LevelModeBackwardCompatibility::ToOldGameMode(mode) + "_MODE_UNLOCKED";
}

std::string PlayedKey(LevelMode mode) {
    return LevelModeBackwardCompatibility::ToOldGameMode(mode) + "_MODE_PLAYED";
}

// Stored as a number, so the enumerators of `GameModesFTUEState` must keep their values.
void WriteFTUEState(std::string_view key, GameModesFTUEState state) {
    SaveManager::SetInt(key, static_cast<int>(state));
}

GameModesFTUEState ReadFTUEState(std::string_view key, bool (*hasPlayed)()) {
    auto state = static_cast<GameModesFTUEState>(SaveManager::GetInt(key));
    if (state == GameModesFTUEState::UNKNOWN) {
        state = hasPlayed() ? GameModesFTUEState::DONE : GameModesFTUEState::TODO;
        WriteFTUEState(key, state);
    }
    return state;
}

/// Only genius boards score anything but 0.
bool HasPlayedGenius() {
    // One non-zero score on one board is enough. An empty record, or boards whose scores are all
    // 0, give false.
    return std::ranges::any_of(ThemesSave(), [](const auto& entry) {
        return std::ranges::any_of(entry.second.scores, [](int score) { return score != 0; });
    });
}

}  // namespace

int Coin() {
    return Consumables::GetAmount(Consumable::Coin);
}

int Star() {
    return Consumables::GetAmount(Consumable::Star);
}

int Fan() {
    return Consumables::GetAmount(Consumable::Fan);
}

int Hint() {
    return Consumables::GetAmount(Consumable::Hint);
}

int Level() {
    return SaveManager::GetInt(LevelKey, 1);
}

void SetLevel(int level) {
    SaveManager::SetInt(LevelKey, level);
}

bool TutoIsCompleted() {
    return SaveManager::GetBool(TutoIsCompletedKey);
}

void SetTutoIsCompleted(bool completed) {
    SaveManager::SetBool(TutoIsCompletedKey, completed);
}

bool TutoCollectionIsCompleted() {
    return SaveManager::GetBool(TutoCollectionIsCompletedKey);
}

void SetTutoCollectionIsCompleted(bool completed) {
    SaveManager::SetBool(TutoCollectionIsCompletedKey, completed);
}

int NbCompletedBoards() {
    // Without a stored count, the boards before the current level are counted: at level 8 the
    // answer is 7. This fallback follows `Level` until a count is stored.
    return SaveManager::GetInt(NbCompletedBoardsKey, Level() - 1);
}

void SetNbCompletedBoards(int count) {
    SaveManager::SetInt(NbCompletedBoardsKey, count);
}

std::string BackgroundID() {
    return SaveManager::GetString(BackgroundIDKey);
}

void SetBackgroundID(const std::string& id) {
    SaveManager::SetString(BackgroundIDKey, id);
}

bool AllBackgroundsAreUnlocked() {
    return SaveManager::GetBool(AllBackgroundsAreUnlockedKey);
}

void SetAllBackgroundsAreUnlocked(bool unlocked) {
    SaveManager::SetBool(AllBackgroundsAreUnlockedKey, unlocked);
}

std::string CustomizationInterfaceColorId() {
    // The fallback is looked up at each call and not stored, so a player who never chose a colour
    // follows the setting if it changes.
    return SaveManager::GetString(CustomizationInterfaceColorIdKey,
                                  GameSettings::CustomInterfaceColorsSO().InitialInterfaceColorId());
}

void SetCustomizationInterfaceColorId(const std::string& id) {
    SaveManager::SetString(CustomizationInterfaceColorIdKey, id);
}

std::string CustomizationHighlighterId() {
    return SaveManager::GetString(CustomizationHighlighterIdKey,
                                  GameSettings::CustomHighlightersSO().InitialHighlighterId());
}

void SetCustomizationHighlighterId(const std::string& id) {
    SaveManager::SetString(CustomizationHighlighterIdKey, id);
}

int CurrentChainId() {
    return SaveManager::GetInt(CurrentChainIdKey, 1);
}

void SetCurrentChainId(int id) {
    SaveManager::SetInt(CurrentChainIdKey, id);
}

bool IsFirstDaily() {
    // True when absent, so a new player's first daily is recognised without anything being written
    // beforehand.
    return SaveManager::GetBool(IsFirstDailyKey, true);
}

void SetIsFirstDaily(bool isFirst) {
    SaveManager::SetBool(IsFirstDailyKey, isFirst);
}

int DailyCurrentChainIndex() {
    return SaveManager::GetInt(DailyCurrentChainIndexKey);
}

void SetDailyCurrentChainIndex(int index) {
    SaveManager::SetInt(DailyCurrentChainIndexKey, index);
}

int DailyPreviousChainState() {
    // -1 tells an absent state from a stored 0.
    return SaveManager::GetInt(DailyPreviousChainStateKey, -1);
}

void SetDailyPreviousChainState(int state) {
    SaveManager::SetInt(DailyPreviousChainStateKey, state);
}

std::string CurrentDifficulty() {
    return SaveManager::GetString(CurrentDifficultyKey);
}

void SetCurrentDifficulty(const std::string& name) {
    SaveManager::SetString(CurrentDifficultyKey, name);
}

std::shared_ptr<IBoardState> TryGetLevelBoardState(LevelMode mode) {
    std::string text = SaveManager::GetString(BoardKey(mode));
    // Only adventure looks for the legacy board, and only when it has none under its own key.
    if (text.empty() && mode == LevelMode::Adventure) {
        text = SaveManager::GetString(LegacyBoardKey);
        // The legacy text is handed over once. If it stayed, clearing the adventure board with
        // `SetBoardState` would bring the old board back at the next read.
        if (!text.empty()) SaveManager::SetString(LegacyBoardKey, "");
    }
    // An absent key and a cleared one both read as empty text, and both mean no board.
    if (text.empty()) return nullptr;

    // A damaged text must not stop the game from starting a board: the caller gets null, just as
    // if none were stored.
    try {
        return BoardState::FromJson(text);
    } catch (const std::exception& error) {
        Common::Log::Exception(error);
        return nullptr;
    }
}

std::shared_ptr<IBoardState> GetBoardState(LevelMode mode) {
    return TryGetLevelBoardState(mode);
}

void SetBoardState(LevelMode mode, const std::shared_ptr<IBoardState>& state) {
    // Clearing stores an empty text under the key, which `TryGetLevelBoardState` takes for no
    // board.
    SaveManager::SetString(BoardKey(mode), state ? state->ToJson() : "");
}

bool IsLevelModeUnlocked(LevelMode mode) {
    // The stored flag is checked first, so an unlocked mode stays open even if the settings later
    // raise its level.
    if (SaveManager::GetBool(UnlockedKey(mode))) return true;
    // The unlock level itself is enough: with a level of 10, a player at 9 gets false, and at 10
    // gets true and has the flag stored.
    if (Level() < GameSettings::GetLevelModeUnlockLevel(mode)) return false;
    UnlockLevelMode(mode);
    return true;
}

void UnlockLevelMode(LevelMode mode) {
    SaveManager::SetBool(UnlockedKey(mode), true);
}

bool IsGameModePlayed(LevelMode mode) {
    return SaveManager::GetBool(PlayedKey(mode));
}

void SetGameModePlayed(LevelMode mode, bool played) {
    SaveManager::SetBool(PlayedKey(mode), played);
}

bool IsBoosterTutoCompleted(BoosterType booster) {
    return SaveManager::GetBool(BoosterTutoKey(booster));
}

// Takes no flag, unlike the other tutorial setters: completion can't be undone through this call.
void SetBoosterTutoComplete(BoosterType booster) {
    SaveManager::SetBool(BoosterTutoKey(booster), true);
}

GameModesFTUEState DailyFTUEState() {
    return ReadFTUEState(DailyFTUEStateKey, [] { return !IsFirstDaily(); });
}

void SetDailyFTUEState(GameModesFTUEState state) {
    WriteFTUEState(DailyFTUEStateKey, state);
}

GameModesFTUEState ThemesFTUEState() {
    // Any entry counts, even one whose scores are all 0, whereas `HasPlayedGenius` needs a
    // non-zero score.
    return ReadFTUEState(ThemesFTUEStateKey, [] { return !ThemesSave().empty(); });
}

void SetThemesFTUEState(GameModesFTUEState state) {
    WriteFTUEState(ThemesFTUEStateKey, state);
}

GameModesFTUEState GeniusFTUEState() {
    return ReadFTUEState(GeniusFTUEStateKey, HasPlayedGenius);
}

void SetGeniusFTUEState(GameModesFTUEState state) {
    WriteFTUEState(GeniusFTUEStateKey, state);
}

std::vector<std::string> PurchasedThemes() {
    return SaveManager::TryGetArray<std::string>(PurchasedThemesKey).value_or(std::vector<std::string>());
}

void SetPurchasedThemes(const std::vector<std::string>& themeIds) {
    SaveManager::SetArray(PurchasedThemesKey, themeIds);
}

std::map<std::string, ThemeSave> ThemesSave() {
    using Saves = std::map<std::string, ThemeSave>;
    // The caller gets its own map: changes to it reach the store only through `SetThemesSave`.
    return SaveManager::TryGetObject<Saves>(ThemesKey).value_or(Saves());
}

void SetThemesSave(const std::map<std::string, ThemeSave>& saves) {
    SaveManager::SetObject(ThemesKey, saves);
    SaveManager::Save();
}

void SaveThemeBoardScore(const std::string& boardId, int score) {
    auto saves = ThemesSave();
    // Adds an entry only for a board without one; otherwise the entry with its earlier scores is
    // kept and `isNew` is false.
    const auto [entry, isNew] = saves.try_emplace(boardId, ThemeSave{.boardId = boardId});
    ThemeSave& save = entry->second;
    save.AddScore(score);
    // Copied after `AddScore`, so a new board starts with equal creation and update times. Later
    // scores leave `createdAt` alone.
    if (isNew) save.createdAt = save.updatedAt;
    SetThemesSave(saves);
}

int GetThemeBestScore(const std::string& boardId) {
    return GetThemeBoardBestScore(boardId);
}

int GetThemeBoardBestScore(const std::string& boardId) {
    // For an unknown board, `[]` adds a blank entry to the temporary map only, so asking stores
    // nothing. Each call loads the whole record; to read many boards, call `ThemesSave` once.
    return ThemesSave()[boardId].BestScore();
}

int GetThemeBoardCompletionCount(const std::string& boardId) {
    return ThemesSave()[boardId].NbCompletions();
}

}  // namespace Vellamir::WordSearch::UserDatas
