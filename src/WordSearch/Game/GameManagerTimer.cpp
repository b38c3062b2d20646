// The level timer, and what happens when it runs out.

#include "Common/Timing/Timer.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/GameOver/GameOverFlow.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/TopBar/TimerProgressView.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;

Handle<TimerProgressView> TimerProgress() {
    return TopBar::Instance()->Timer();
}

}  // namespace

// Registers handlers that ResetTimer takes off again, so a timer that was already set up goes
// through ResetTimer first, as in OnWordFound and GameOver.
void GameManager::SetupTimer() {
    // A board time of 90 gives 90 seconds; 0 or less selects debugTotalTimeToReachInSeconds.
    currentTimer_->SetInitialRemainingSeconds(board_->Time() > 0 ? board_->Time() : debugTotalTimeToReachInSeconds);
    currentTimer_->SetElapsedSeconds(board_->TimedLevelElapsedTime());
    hasPlayedTimerEndSounds_ = false;
    TimerProgress()->Init();
    TimerProgress()->UpdateProgress(currentTimer_->RatioProgress(), currentTimer_->RemainingSeconds());
    currentTimer_->OnElapsedSecondsUpdated().Subscribe(this, &GameManager::CurrentTimer_OnElapsedSecondsUpdated);
    currentTimer_->OnEnded().Subscribe(this, &GameManager::CurrentTimer_OnEnded);
}

// A completed board is never out of time, even with no seconds left on the timer.
bool GameManager::IsOutOfTime() const {
    return IsTimeLimited() && !board_->IsCompleted() && currentTimer_->RemainingSeconds() <= 0;
}

// timerRoutine_ is stopped before the pause, so that a routine held there cannot start the timer
// again afterwards.
void GameManager::ResetTimer() {
    timerRoutine_.Stop();
    currentTimer_->Pause();
    currentTimer_->OnElapsedSecondsUpdated().Unsubscribe(this);
    currentTimer_->OnEnded().Unsubscribe(this);
}

void GameManager::ResetElaspedTime() {
    currentTimer_->SetElapsedSeconds(0);
    StoreProgress();
}

// SetupTimer takes the elapsed seconds from the board and not from the timer, so the zero is set
// and StoreProgress called before it runs.
void GameManager::ResetTimeAndPlayTimer() {
    ResetElaspedTime();
    SetupTimer();
    SetTimerPlay(true);
}

// Outside play, or without a time limit, the call changes nothing, timerIsHeld_ included.
void GameManager::SetTimerPlay(bool play) {
    if (!IsBoardInPlay() || !IsTimeLimited()) return;
    timerIsHeld_ = !play;
    timerRoutine_.Stop();
    play ? currentTimer_->Play() : currentTimer_->Pause();
}

// The timer stays paused for 0.5 + 3 × 0.8 = 2.9 seconds and starts together with the ding.
Routine GameManager::PlaySoundsAndStartTimer() {
    currentTimer_->Pause();
    co_await WaitSeconds(0.5F);
    for (int click = 0; click < 3; ++click) {
        SoundsList::Instance().StartTimerClick->Play();
        co_await WaitSeconds(0.8F);
    }
    SoundsList::Instance().StartTimerDing->PlayWithPitch(0.51F);
    currentTimer_->Play();
}

void GameManager::UpdateView() {
    if (currentTimer_->IsPlaying()) {
        TimerProgress()->UpdateProgress(currentTimer_->RatioProgress(), currentTimer_->RemainingSeconds());
    }
    // The exchange is evaluated only past 0.99, so the first update beyond that sets the flag and
    // stops the animation; later ones skip it until SetupTimer clears the flag.
    if (currentTimer_->RatioProgress() > 0.99F && !std::exchange(hasPlayedTimerEndSounds_, true)) {
        TimerProgress()->StopEndTimerAnimation();
    }
}

Routine GameManager::GameOver() {
    if (!IsBoardInPlay()) co_return;
    // Kept in a local because the state is about to change to failed, so asking again after the
    // wait could not tell whether the challenge had been running.
    const bool losesChallenge =
        levelMode_ == WordSearch::LevelMode::Challenge &&
        DailyChallengeScreen::ChainStateManager().CurrentChallengeState() == Common::ChallengeState::Started;
    if (losesChallenge) DailyChallengeScreen::ChainStateManager().MarkCurrentChallengeAsFailed();
    SaveBoard();
    phase_ = BoardPhase::TimedOut;
    ResetTimer();
    CharacterGrid().StopInput();
    screen_->UnactiveAllButtons();

    // The words of a scored board are known by now, so a restart gets another.
    std::optional<BoardTask> replacement;
    // An unscored board leaves this empty and is restarted from its own configuration. If the
    // player continues, the replacement goes unused.
    if (IsScored()) {
        replacement = GeniusConfig::GetBoardConfig(GeniusConfig::GetThemeDefinitionFromBoardId(board_->ID()));
    }

    // This is the overload with a parameter, not a recursive call. The challenge stays marked as
    // failed for as long as the player is choosing.
    const GameOverUserChoice choice = co_await GameOver(true);
    // Either choice plays on.
    if (losesChallenge) DailyChallengeScreen::ChainStateManager().MarkCurrentChallengeAsStarted();
    if (choice == GameOverUserChoice::Continue) {
        ContinueBoard();
    } else if (replacement) {
        StartBoardWhenReady(*replacement, levelMode_);
    } else {
        StartBoard(board_->Config(), nullptr, levelMode_);
    }
}

// Passes the flow's task on without waiting for it. The top bar stays hidden until the caller
// brings it back, which ContinueBoard does through ShowBoardTopBar.
Task<GameOverUserChoice> GameManager::GameOver(bool continueAllowed) {
    TopBar::Instance()->Hide();
    return GameOverFlow::StartFlow(continueAllowed);
}

// Undoes what GameOver did to the phase, the top bar, the buttons and the grid input, then gives
// the same board its full time again. The timer comes last because SetTimerPlay ignores the call
// unless the board is in play, so the phase has to be set by then.
void GameManager::ContinueBoard() {
    // Drops the time spent on the game over.
    UpdateElapsedSeconds();
    phase_ = BoardPhase::Playing;

    ShowBoardTopBar();
    TopBar::Instance()->ShowTimer();
    screen_->GameIsSetup(levelMode_, *board_);
    screen_->SetActiveBonusButton(true);
    CharacterGrid().ResumeInput();
    ResetTimeAndPlayTimer();
}

}  // namespace Vellamir::WordSearch
