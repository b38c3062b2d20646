// Starting a board, and setting the screen up for it.

#include <chrono>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Common/Timing/Timer.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "WordSearch/Collections/CollectionsTutoPopup.h"
#include "WordSearch/Game/BoardRepairs.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/SavedAdventureBoard.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Tutorial/TutorialManager.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using Common::UIManager;
namespace Log = Common::Log;

std::shared_ptr<LevelConfig> Level(int number) {
    return LevelConfigsManager::Instance()->GetLevelConfig(number);
}

}  // namespace

Task<> GameManager::StartCurrentLevel() {
    return StartRoadLevel(Level(UserDatas::Level()));
}

// The level must not be null, as its id is read at once.
Task<> GameManager::StartRoadLevel(std::shared_ptr<LevelConfig> level) {
    Log::Info(fmt::format("StartRoadLevel {} without boardstate, generating boad config", level->ID()));
    const auto generated = co_await AwaitBoard(level->GetBoardConfigAsync(), WordSearch::LevelMode::Adventure);
    if (!generated) co_return;

    // First, in case it is this very level that is in play.
    LeaveBoard();
    const auto [board, progress] = SavedAdventureBoard::RestoreOr(generated);
    // Not awaited, so the delay below counts from the request and not from the end of the start.
    StartBoard(board, progress, WordSearch::LevelMode::Adventure);

    co_await Delay(1000ms);
    // The result is dropped: the call only gets the following level's generation going early. At
    // level 7 that is level 8.
    Level(UserDatas::Level() + 1)->GetBoardConfigAsync();
}

Task<> GameManager::StartTutorial() {
    const auto board = co_await AwaitBoard(Level(1)->GetBoardConfigAsync(), WordSearch::LevelMode::Adventure);
    if (!board) co_return;
    // The null progress makes the tutorial start afresh and clears the adventure's saved progress.
    if (!co_await OpenBoard(board, nullptr, WordSearch::LevelMode::Adventure)) co_return;
    // OpenBoard returns true only after calling StartLevel, whose SetupGame sets board_ before its
    // first wait, so this is the new board.
    TutorialManager::Instance()->Init(board_);
}

Task<> GameManager::StartBoardWhenReady(BoardTask board, WordSearch::LevelMode mode) {
    if (const auto ready = co_await AwaitBoard(board, mode)) co_await StartBoard(ready, nullptr, mode);
}

Task<> GameManager::StartBoard(std::shared_ptr<IBoardConfig> board, std::shared_ptr<IBoardState> progress,
                               WordSearch::LevelMode mode) {
    // The banner is asked for only if the board opened. StartTutorial calls OpenBoard directly and
    // so does not come through here.
    if (co_await OpenBoard(board, progress, mode)) Service<Publisher>().ShowBanner();
}

std::shared_ptr<IBoardState> GameManager::TryGetBoardState(const IBoardConfig& board, WordSearch::LevelMode mode) {
    const auto saved = UserDatas::TryGetLevelBoardState(mode);
    // Progress saved for another board of the same mode gives null, and that board is then started
    // afresh.
    return saved && saved->ID() == board.ID() ? saved : nullptr;
}

// Each request takes the next number, which makes every earlier one out of date. If request 5 is
// made while 4 still waits for its board, 4 no longer matches the last number and is dropped.
GameManager::StartRequest GameManager::RequestStart() {
    return {.number = ++lastStartNumber_, .screen = UIManager::TryGetScreen()};
}

bool GameManager::IsLatest(const StartRequest& request) const {
    // Asked after a wait, during which the manager may have been destroyed or the player may have
    // moved to another screen.
    return IsAlive() && request.number == lastStartNumber_ && request.screen == UIManager::TryGetScreen();
}

/// Null when the start is to go no further: it was overtaken, or it failed and the mode's screen is on its way.
BoardTask GameManager::AwaitBoard(BoardTask generation, WordSearch::LevelMode mode) {
    const StartRequest request = RequestStart();
    try {
        const auto board = co_await generation;
        if (!board) throw Error("No board was generated");
        co_return IsLatest(request) ? board : nullptr;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // A failed start that was already overtaken must not pull the player away from whatever
    // replaced it, so only the latest one changes the screen.
    if (IsLatest(request)) LeaveForModeScreen(mode);
    co_return nullptr;
}

/// Once it has asked for its screen a start always goes through, or it could leave that screen empty.
Task<bool> GameManager::OpenBoard(std::shared_ptr<IBoardConfig> board, std::shared_ptr<IBoardState> progress,
                                  WordSearch::LevelMode mode) {
    // The returned request is not needed. Taking a new number is what drops the starts still
    // waiting for their boards.
    RequestStart();
    // Has to come before the saved progress is cleared. Leaving stores the old board's progress,
    // and in the same mode that would undo the clearing.
    LeaveBoard();
    // Ids come round again: an earlier board's progress must not be saved beside this one.
    if (!progress) UserDatas::SetBoardState(mode, nullptr);

    const Handle<GameScreen> screen = co_await UIManager::SetScreen<GameScreen>();
    // Either may have gone while the screen was opening.
    if (!IsAlive() || !screen) co_return false;
    // Not awaited, so the board's tutorials and popups do not hold up the caller, and LeaveBoard
    // can stop them as routines.
    StartLevel(screen, board, mode, progress);
    SetModeGame();
    co_return true;
}

Routine GameManager::StartLevel(Handle<GameScreen> screen, std::shared_ptr<IBoardConfig> board,
                                WordSearch::LevelMode mode, std::shared_ptr<IBoardState> progress) {
    screen->PrepareSize(board->Size());
    Log::Info("Game Screen size has been prepared");
    screen->LogStatus();

    levelMode_ = mode;
    // Both repairs come before the BoardManager is built from this configuration.
    BoardRepairs::EnsureTimeLimit(*board);
    BoardRepairs::TopUpBlocks(*board);
    // Without this, the first update would charge the new board with the time since the previous
    // one was last updated.
    timeOnLastUpdate_ = Time::UnscaledSinceStart();
    sessionElapsedSeconds_ = 0;
    // Not awaited, as it may wait on a tutorial. What follows needs only board_ and the timer,
    // which are set before its first wait.
    SetupGame(screen, std::make_shared<BoardManager>(board, progress));
    Log::Info("Game has been setup");
    screen->LogStatus();

    // The adventure keeps the board itself as well as its progress, for StartRoadLevel to restore.
    if (mode == WordSearch::LevelMode::Adventure) SavedAdventureBoard::Store(*board);
    StoreProgress();
    if (IsOutOfTime()) {
        // The player quit at the game over, and comes back to it.
        GameOver();
        co_return;
    }
    ShowBoardTopBar();

    // "Level 1" gets neither the banner nor the signal here.
    if (board->ID() == "Level 2") {
        co_await Service<Publisher>().ShowBanner({.adjustViewport = true});
    } else if (board->ID() != "Level 1") {
        Service<Publisher>().SignalHappyMoment("joy");
    }
    // A board restored as solved has no word left to trigger its ending, so the check is made
    // here.
    WinIfBoardIsCompleted();
}

void GameManager::ShowBoardTopBar() {
    if (IsScored()) {
        TopBar::Instance()->HideAndShowScoreTopBar(UserDatas::GetThemeBoardBestScore(board_->ID()));
        // Restored progress may bring a score with it, so the display does not have to begin at 0.
        TopBar::Instance()->SetCurrentScore(board_->Score());
    } else {
        TopBar::Instance()->HideAndShowPauseTopBar();
    }
}

Routine GameManager::SetupGame(Handle<GameScreen> screen, std::shared_ptr<BoardManager> board) {
    // These come first because CharacterGrid() and WordList() go through screen_, and the checks
    // for a timed or one-word board read board_.
    board_ = board;
    screen_ = screen;
    phase_ = BoardPhase::Playing;
    timerIsHeld_ = false;
    // Created for the first board and reused by the later ones.
    if (!currentTimer_) currentTimer_ = Common::Timer::CreateInstance(100, true);

    CharacterGrid().Initialize();
    WordList().Initialize();
    CharacterGrid().WordPositionFound.Subscribe(this, &GameManager::CharacterGrid_WordFound);
    CharacterGrid().SetWordPositionNotFoundChecker(this);
    // Input stays off until the saved progress has been replayed, so that no word can be traced on
    // a half-prepared grid.
    CharacterGrid().StopInput();

    screen->SetActiveNonListedWordsButton(board->GetWordAmount(WordType::NonListed) > 0);
    CharacterGrid().Setup(board);
    WordList().Setup(board);
    if (IsOneWordAtATime()) WordList().SetupForOneWordAtTimeMode(*board);
    if (IsTimeLimited()) {
        TopBar::Instance()->ShowTimer();
        SetupTimer();
    } else {
        TopBar::Instance()->HideTimer(true);
    }

    ReplayProgress();
    CharacterGrid().ResumeInput();
    hintTimer_ = 0;
    screen->GameIsSetup(levelMode_, *board);

    // A board restored as solved or lost goes straight to its ending: no lesson may open over that.
    const bool isOver = board->IsCompleted() || IsOutOfTime();
    // The player may leave during this wait or the one below, or a popup may ask for the timer to
    // be held. That is why the last line checks again before it starts the timer.
    if (!isOver) co_await screen->SetupBoosterButtonsAndTryPlayTuto();
    if (HasStarsToCollect()) {
        WordList().SetupForStarWordsMode(*board);
        // Shown only to a player who has no stars yet.
        if (!isOver && UserDatas::Star() == 0) co_await UIManager::AddPopup<CollectionsTutoPopup>().OpenAndWaitClose();
    }
    // The timer starts last, so that the lessons above do not use up the player's time.
    if (!isOver && IsBoardInPlay() && IsTimeLimited() && !timerIsHeld_) timerRoutine_ = PlaySoundsAndStartTimer();
}

void GameManager::ReplayProgress() {
    for (const WordPosition& word : board_->GetFoundWordPositions()) {
        CharacterGrid().SetWordPositionFound(word, true);
        // A found word with no entry in the list is marked on the grid alone.
        if (WordList().GetWordFromWordPosition(word)) WordList().SetWordPositionFound(word, CharacterGrid(), false);
    }
    for (const WordPosition& word : board_->GetHintedWordPosition()) {
        // A hinted word that has since been found was already shown as found by the loop above.
        if (board_->WordIsFound(word)) continue;
        WordList().SetWordPositionHint(word);
        CharacterGrid().ShowFirstLetterHint(word, false);
    }
    screen_->SetNonListedWordsQuantity(board_->GetFoundWordsAmount(WordType::NonListed));

    // A copy: the grid records each key again.
    const auto fanned = board_->HiddenLetterPositionsFromFan().Items();
    for (const std::string& key : fanned) CharacterGrid().ShowLetterFan(key);
}

}  // namespace Vellamir::WordSearch
