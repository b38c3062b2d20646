// The session's state, and every way to pause, save or leave a board.

#include "WordSearch/Game/GameManager.h"

#include <algorithm>
#include <utility>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Timing/Timer.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Json/Json.h"
#include "Engine/Time/Time.h"
#include "WordSearch/CustomizationInterfaceColor/ImageWithCustomColor.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusScreen.h"
#include "WordSearch/Themes/ThemesScreen.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/Board/PausePopup.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;

// Kept apart from the component, so that the static mode functions work even while there is no
// manager.
struct State {
    Handle<GameManager> instance;
    GameState gameState = GameState::Ui;
};

void SkipFirstVisit(LevelMode mode) {
    using enum GameModesFTUEState;
    if (mode == LevelMode::Challenge && UserDatas::DailyFTUEState() == TODO) UserDatas::SetDailyFTUEState(SKIPPED);
    if (mode == LevelMode::Themes && UserDatas::ThemesFTUEState() == TODO) UserDatas::SetThemesFTUEState(SKIPPED);
    if (mode == LevelMode::Genius && UserDatas::GeniusFTUEState() == TODO) UserDatas::SetGeniusFTUEState(SKIPPED);
}

}  // namespace

Handle<GameManager> GameManager::Instance() {
    return PerRun<State>().instance;
}

GameState GameManager::CurrentGameState() {
    return PerRun<State>().gameState;
}

void GameManager::SetModeGame() {
    PerRun<State>().gameState = GameState::Game;
    ImageWithCustomColor::UpdateAll();
}

void GameManager::SetModeUi() {
    PerRun<State>().gameState = GameState::Ui;
    ImageWithCustomColor::ResetAll();
}

void GameManager::OnCreated() {
    // A second manager destroys its own owner and returns before it registers or subscribes, which
    // leaves the first one in charge.
    if (Instance()) {
        Common::Log::Error("Must have only one instance of GameManager");
        Owner().Destroy();
        return;
    }
    PerRun<State>().instance = this;
    UIManager::ScreenClosed().Subscribe(this, &GameManager::OnScreenClosed);
}

void GameManager::OnRemoved() {
    // There is no timer until SetupGame has run for the first time.
    if (currentTimer_) currentTimer_->Owner().Destroy();
}

bool GameManager::IsBoardInPlay() const {
    // The phase alone is not enough: the board's own screen must also still be the current game
    // screen.
    return phase_ == BoardPhase::Playing && screen_ && screen_ == UIManager::TryGetScreen<GameScreen>();
}

bool GameManager::IsTimeLimited() const {
    // A limit per word counts as a time limit too. Unless a debug switch answers first this reads
    // board_, so a board must have been started.
    return IsTimedPerWord() || debugTimeLimitedGlobalMode ||
           board_->CombinaisonMode() == BoardCombinaisonMode::TimeLimitedGlobal;
}

bool GameManager::IsTimedPerWord() const {
    return debugTimeLimitedWordMode || board_->CombinaisonMode() == BoardCombinaisonMode::TimeLimitedWord;
}

bool GameManager::IsOneWordAtATime() const {
    return debugOneWordAtTimeMode || board_->Mode() == BoardMode::OneWordAtATime;
}

bool GameManager::HasStarsToCollect() const {
    return board_->GetWordAmount(WordType::Star) > 0 && GameSettings::CollectionFeatureEnabled();
}

CharacterGrid& GameManager::CharacterGrid() const {
    return *screen_->CharacterGrid();
}

WordList& GameManager::WordList() const {
    return *screen_->WordList();
}

Handle<Common::IReadOnlyTimer> GameManager::CurrentTimer() const {
    return currentTimer_;
}

std::string GameManager::GetWordsPositionsAsString() const {
    return ToJson(board_ ? board_->WordPositions() : std::vector<WordPosition>());
}

float GameManager::SessionElapsedSeconds() {
    UpdateElapsedSeconds();
    return sessionElapsedSeconds_;
}

void GameManager::UpdateElapsedSeconds() {
    const double now = Time::UnscaledSinceStart();
    // The mark moves on every call, even when no board is playing, so time spent between boards is
    // never added to one. With the last mark at 10 and now at 14, a playing board gains 4 seconds
    // and any other phase gains none.
    const auto played = static_cast<float>(now - std::exchange(timeOnLastUpdate_, now));
    if (phase_ != BoardPhase::Playing) return;
    board_->SetElapsedSeconds(board_->ElapsedSeconds() + played);
    sessionElapsedSeconds_ += played;
}

void GameManager::SaveBoard() {
    // Outside the Playing phase this does nothing, so callers that end a board must save before
    // they change the phase.
    if (phase_ != BoardPhase::Playing) return;
    UpdateElapsedSeconds();
    StoreProgress();
    Common::SaveManager::Save();
}

/// Into the save store alone, so that the next write finds the progress in step with whatever it has earned or cost.
void GameManager::StoreProgress() const {
    // A negative timer reading is stored as 0.
    if (IsTimeLimited()) board_->SetTimedLevelElapsedTime(std::max(currentTimer_->ElapsedSeconds(), 0.0F));
    UserDatas::SetBoardState(levelMode_, board_->State());
}

Routine GameManager::PauseBoard() {
    // A second request while the popup is open is ignored.
    if (!IsBoardInPlay() || pausePopup_) co_return;
    SetTimerPlay(false);
    pausePopup_ = UIManager::AddPopup<PausePopup>();
    const PausePopup::Result result = co_await pausePopup_->OpenAndWaitResult();
    // Cleared before QuitBoard, so that LeaveBoard finds no popup left to close.
    pausePopup_ = nullptr;
    if (result == PausePopup::Result::Home) {
        QuitBoard();
    } else {
        SetTimerPlay(true);
    }
}

void GameManager::QuitBoard() {
    OnBoardQuit();
    LeaveForModeScreen(levelMode_);
}

void GameManager::OnBoardQuit() {
    TopBar::Instance()->Hide();
    // Done before LeaveBoard, so that the mark goes to disk with the save made there for a board
    // in play.
    SkipFirstVisit(levelMode_);
    OnLevelEndedBeforeWin();
    LeaveBoard();
}

// The first call does the work and later ones return at once, so the various ways out may each
// call it. The save has to come before the phase changes, because SaveBoard acts only on a Playing
// board.
void GameManager::LeaveBoard() {
    if (phase_ == BoardPhase::Left) return;
    SaveBoard();
    phase_ = BoardPhase::Left;
    StopAllRoutines();
    ResetTimer();
    if (screen_) CharacterGrid().StopInput();
    // PauseBoard may be waiting on this popup. Its routine has been stopped by now, so answering
    // Continue closes the popup without letting the timer run again.
    if (const auto popup = std::exchange(pausePopup_, nullptr)) popup->Continue_OnClick();
}

void GameManager::LeaveForModeScreen(WordSearch::LevelMode mode) {
    // Does nothing when QuitBoard comes here, as OnBoardQuit has already left the board.
    LeaveBoard();
    switch (mode) {
        case WordSearch::LevelMode::Adventure: UIManager::SetScreen<MenuScreen>(); return;
        case WordSearch::LevelMode::Challenge: UIManager::SetScreen<DailyChallengeScreen>(); return;
        case WordSearch::LevelMode::Themes: UIManager::SetScreen<ThemesScreen>(); return;
        case WordSearch::LevelMode::Genius: UIManager::SetScreen<GeniusScreen>(); return;
    }
    throw NotImplementedError(EnumName(mode));
}

/// Whoever replaces the board's screen leaves the board.
void GameManager::OnScreenClosed(Common::BaseScreen& screen) {
    if (&screen != screen_.Get()) return;
    LeaveBoard();
    // When one board replaces another, a new game screen is already up, and the timer display and
    // Game mode belong to it.
    if (UIManager::TryGetScreen<GameScreen>()) return;
    TopBar::Instance()->HideTimer();
    SetModeUi();
}

void GameManager::OnAppPause(bool paused) {
    if (paused) {
        lastPauseTime_ = DateTime::Now();
        SaveBoard();
        return;
    }
    const TimeSpan timeBeforeGoingBackToMenu = TimeSpan::FromMinutes(30);
    // Taking the time out of the field lets each pause be measured once. A resume with no recorded
    // pause does nothing. After 31 minutes away the player goes to the menu, after exactly 30 the
    // board stays.
    const auto since = std::exchange(lastPauseTime_, std::nullopt);
    if (since && DateTime::Now() - *since > timeBeforeGoingBackToMenu) ReturnToMenu();
}

void GameManager::ReturnToMenu() {
    // A reward or a second chance is waiting for the player.
    if (phase_ == BoardPhase::Completed || phase_ == BoardPhase::TimedOut) return;
    if (UIManager::TryGetScreen<MenuScreen>()) return;
    // A board that is still playing is saved and left properly first. With no board in play, for
    // instance on the themes screen, the menu simply opens.
    if (phase_ == BoardPhase::Playing) OnBoardQuit();
    UIManager::SetScreen<MenuScreen>();
}

}  // namespace Vellamir::WordSearch
