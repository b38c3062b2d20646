/*
 * Feeds one mission from the game's events. Screen events decide when it listens to the game: it
 * hooks on as a `GameScreen` opens and lets go as one closes. Each found word is scored first, and
 * the word that completes the board then has the board scored as well.
 */
#include "WordSearch/Missions/WordSearchMissionController.h"

#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Missions/MissionRules.h"
#include "WordSearch/Missions/MissionType.h"
#include "WordSearch/Missions/PlayHistory.h"
#include "WordSearch/Reward/WordSearchRewardsManagerHandler.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {

using Common::UIManager;
using Self = WordSearchMissionController;

void WordSearchMissionController::Activate() {
    // Drops earlier subscriptions, so that a second call cannot make events count twice.
    Deactivate();
    if (!IsOnGoing()) return;
    UIManager::ScreenOpened().Subscribe(this, &Self::OnScreenOpened);
    UIManager::ScreenClosed().Subscribe(this, &Self::OnScreenClosed);
    // A game screen that is already up will send no opened event, so the game is hooked at once.
    if (UIManager::TryGetScreen<GameScreen>()) HookGame();
}

void WordSearchMissionController::Deactivate() {
    UIManager::ScreenOpened().Unsubscribe(this);
    UIManager::ScreenClosed().Unsubscribe(this);
    UnhookGame();
}

Common::Reward WordSearchMissionController::GetDefaultReward() const {
    return {WordSearchRewardsManagerHandler::COIN, 99};
}

void WordSearchMissionController::OnScreenOpened(Common::BaseScreen& screen) {
    if (dynamic_cast<GameScreen*>(&screen)) HookGame();
}

void WordSearchMissionController::OnScreenClosed(Common::BaseScreen& screen) {
    if (dynamic_cast<GameScreen*>(&screen)) UnhookGame();
}

void WordSearchMissionController::HookGame() {
    // `Activate` and a screen event can both lead here. Unhooking first keeps one subscription of
    // each kind.
    UnhookGame();
    GameManager& game = *GameManager::Instance();
    game.WordFound.Subscribe(this, &Self::OnWordFound);
    if (Config().type == MissionType::UseXHints) game.HintUsed.Subscribe(this, &Self::IncreaseByOne);
    if (Config().type == MissionType::UseXFans) game.FanUsed.Subscribe(this, &Self::IncreaseByOne);
}

void WordSearchMissionController::UnhookGame() const {
    const auto game = GameManager::Instance();
    // `Deactivate` may run with no game manager around. `HookGame`, in contrast, needs one.
    if (!game) return;
    game->WordFound.Unsubscribe(this);
    game->HintUsed.Unsubscribe(this);
    game->FanUsed.Unsubscribe(this);
}

void WordSearchMissionController::OnWordFound(const WordPosition& word) {
    // A completed mission stays hooked until the next refill, and must leave the shared history alone.
    if (!IsOnGoing()) return;
    // No type gains from both calls: one that counts words gets 0 for the board, and the reverse.
    // The board must already be marked as completed when its last word is announced.
    IncreaseBy(MissionRules::ProgressForWord(Config().type, word));
    const GameManager& game = *GameManager::Instance();
    if (game.Board()->IsCompleted()) OnBoardCompleted(game);
}

void WordSearchMissionController::OnBoardCompleted(const GameManager& game) {
    const std::string& type = Config().type;
    const std::shared_ptr<BoardManager>& board = game.Board();
    if (type == MissionType::PlayTheGameForXConsecutiveDays) {
        // The two history types replace the value, because their answer already takes in earlier
        // boards.
        SetTo(PlayHistory::FollowsYesterday(board) ? GetValue() + 1 : 1);
    } else if (type == MissionType::PlayForXMinutes) {
        SetTo(PlayHistory::MinutesPlayed(board));
    } else {
        IncreaseBy(MissionRules::ProgressForBoard(type, {game.LevelMode(), board->Difficulty(), board->Score()}));
    }
}

}  // namespace Vellamir::WordSearch
