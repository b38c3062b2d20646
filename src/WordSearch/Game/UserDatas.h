#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/IBoardState.h"
#include "WordSearch/Game/BoosterType.h"
#include "WordSearch/Game/GameModesFTUEState.h"
#include "WordSearch/Themes/ThemeSave.h"

/// Every fact about the player that outlives a run, each a key of the save store. A write reaches the disk with the
/// store's next save, unless it says otherwise.
namespace Vellamir::WordSearch::UserDatas {

int Coin();
int Star();
int Fan();
int Hint();

/// The adventure level to play next, from 1.
int Level();
void SetLevel(int level);
/// In all modes.
int NbCompletedBoards();
void SetNbCompletedBoards(int count);

/// The progress of the mode's board in play. Null when there is none, or when it is unreadable, which is logged.
std::shared_ptr<IBoardState> TryGetLevelBoardState(LevelMode mode);
std::shared_ptr<IBoardState> GetBoardState(LevelMode mode);
/// Null clears it.
void SetBoardState(LevelMode mode, const std::shared_ptr<IBoardState>& state);

/// Unlocks the mode for good once the player has reached its level. Adventure has no such level: asking throws.
bool IsLevelModeUnlocked(LevelMode mode);
void UnlockLevelMode(LevelMode mode);
bool IsGameModePlayed(LevelMode mode);
void SetGameModePlayed(LevelMode mode, bool played);

bool TutoIsCompleted();
void SetTutoIsCompleted(bool completed);
bool TutoCollectionIsCompleted();
void SetTutoCollectionIsCompleted(bool completed);
bool IsBoosterTutoCompleted(BoosterType booster);
void SetBoosterTutoComplete(BoosterType booster);

/// Never `UNKNOWN`: the first read derives the state from what the player has played, and stores it.
GameModesFTUEState DailyFTUEState();
void SetDailyFTUEState(GameModesFTUEState state);
GameModesFTUEState ThemesFTUEState();
void SetThemesFTUEState(GameModesFTUEState state);
GameModesFTUEState GeniusFTUEState();
void SetGeniusFTUEState(GameModesFTUEState state);

/// Empty when none was stored.
std::string BackgroundID();
void SetBackgroundID(const std::string& id);
bool AllBackgroundsAreUnlocked();
void SetAllBackgroundsAreUnlocked(bool unlocked);
std::string CustomizationInterfaceColorId();
void SetCustomizationInterfaceColorId(const std::string& id);
std::string CustomizationHighlighterId();
void SetCustomizationHighlighterId(const std::string& id);

int CurrentChainId();
void SetCurrentChainId(int id);
bool IsFirstDaily();
void SetIsFirstDaily(bool isFirst);
int DailyCurrentChainIndex();
void SetDailyCurrentChainIndex(int index);
int DailyPreviousChainState();
void SetDailyPreviousChainState(int state);

/// The name of the `Difficulty` chosen in the themes mode; empty when none was stored.
std::string CurrentDifficulty();
void SetCurrentDifficulty(const std::string& name);
std::vector<std::string> PurchasedThemes();
void SetPurchasedThemes(const std::vector<std::string>& themeIds);

/// The scores of the theme and genius boards, by board id. An unreadable record is logged and reads as empty.
std::map<std::string, ThemeSave> ThemesSave();
/// These two write to disk at once.
void SetThemesSave(const std::map<std::string, ThemeSave>& saves);
void SaveThemeBoardScore(const std::string& boardId, int score);
/// 0 for a board that was never completed.
int GetThemeBestScore(const std::string& boardId);
int GetThemeBoardBestScore(const std::string& boardId);
int GetThemeBoardCompletionCount(const std::string& boardId);

}  // namespace Vellamir::WordSearch::UserDatas
