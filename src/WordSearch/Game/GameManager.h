#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Time/DateTime.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/BoosterType.h"
#include "WordSearch/Game/Grid/IWordPositionNotFoundChecker.h"
#include "WordSearch/GameOver/GameOverUserChoice.h"

namespace Vellamir::Common {
class BaseScreen;
class IReadOnlyTimer;
class Timer;
}  // namespace Vellamir::Common

namespace Vellamir::WordSearch {

class CharacterGrid;
class GameManager;
class GameScreen;
class LevelConfig;
class PausePopup;
class WordList;

using GameManagerEventHandler = Engine::Event<GameManager&>;

enum class GameState { Ui = 0, Game = 1 };

/// How far the last board started has got. Only a board that is `Playing` takes input, counts time and is saved.
enum class BoardPhase {
    /// There is none, or it was left.
    Left,
    Playing,
    /// Its time ran out, and the player has yet to choose what follows.
    TimedOut,
    /// It is solved, and its end sequence is due or under way.
    Completed,
};

/// Plays one board at a time, in every mode.
///
/// Two rules keep overlapping requests apart. A start that waits is dropped once a later start or another screen has
/// overtaken it. And whatever waits on behalf of a board is a `Routine`: leaving the board, by any road, stops them
/// all.
class GameManager final : public Engine::Component, public IWordPositionNotFoundChecker {
public:
    // Switches that make every board behave as one of that kind.
    bool debugTimeLimitedGlobalMode = false;
    bool debugTimeLimitedWordMode = false;
    bool debugOneWordAtTimeMode = false;
    /// The time limit of a timed board that has none.
    float debugTotalTimeToReachInSeconds = 30;

    /// Last in the end sequence, when the next board or screen has been asked for.
    GameManagerEventHandler BoardCompleted;
    /// The board's found words, score and play time are up to date.
    Engine::Event<const WordPosition&> WordFound;
    Engine::Event<> HintUsed;
    Engine::Event<> FanUsed;

    /// Empty until the game scene is up.
    static Engine::Handle<GameManager> Instance();
    static GameState CurrentGameState();
    static void SetModeGame();
    static void SetModeUi();

    /// The last board started, and its mode. Null before the first start.
    const std::shared_ptr<BoardManager>& Board() const { return board_; }
    WordSearch::LevelMode LevelMode() const { return levelMode_; }
    BoardPhase Phase() const { return phase_; }
    bool IsBoardInPlay() const;
    bool IsScored() const { return levelMode_ == WordSearch::LevelMode::Genius; }
    /// Empty before the first start.
    Engine::Handle<Common::IReadOnlyTimer> CurrentTimer() const;
    /// Play time since this board was last started.
    float SessionElapsedSeconds();
    void UpdateElapsedSeconds();
    /// A JSON array.
    std::string GetWordsPositionsAsString() const;

    // Starting. Each start first saves and leaves the board in play. A board that cannot be generated is logged, and
    // the mode's screen opens instead.

    Engine::Task<> StartCurrentLevel();
    /// Goes on with the level's saved board and progress, if any.
    Engine::Task<> StartRoadLevel(std::shared_ptr<LevelConfig> level);
    Engine::Task<> StartTutorial();
    /// A null `progress` starts afresh.
    Engine::Task<> StartBoard(std::shared_ptr<IBoardConfig> board, std::shared_ptr<IBoardState> progress,
                              WordSearch::LevelMode mode);
    /// Starts afresh a board that may still be being generated.
    Engine::Task<> StartBoardWhenReady(BoardTask board, WordSearch::LevelMode mode);
    /// The mode's saved progress if it belongs to `board`, else null.
    static std::shared_ptr<IBoardState> TryGetBoardState(const IBoardConfig& board, WordSearch::LevelMode mode);

    // Words

    /// The word still to find that runs between the two cells, either way.
    std::optional<WordPosition> TryGetNotFoundWordPosition(Engine::Vector2Int from, Engine::Vector2Int to) override;
    Engine::Routine OnWordFound(WordPosition word, bool hintUsed);

    // Boosters. Each task completes when the booster's effect has played; one that cannot help costs nothing.

    Engine::Task<> HintHighlightWord();
    Engine::Task<> Fan();
    Engine::Task<> Rotate();
    /// Finds a word outright, for free.
    void HintCheat();
    std::optional<WordPosition> TryGetRandomWordPositionForHint(bool includeHintedWords) const;
    Engine::Task<> HintWordPosition(WordPosition word);

    // Interrupting and leaving

    /// Holds the level timer, or lets it run. Does nothing unless a board is in play.
    void SetTimerPlay(bool play);
    Engine::Routine PauseBoard();
    /// Leaves the board for its mode's screen.
    void QuitBoard();
    /// Writes the board in play to disk.
    void SaveBoard();

private:
    /// A start, as it was asked for.
    struct StartRequest {
        int number = 0;
        Engine::Handle<Common::BaseScreen> screen;
    };

    void OnCreated() override;
    void OnFrame() override;
    void OnRemoved() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { OnQuitting(); }

    // GameManager.cpp
    bool IsTimeLimited() const;
    bool IsTimedPerWord() const;
    bool IsOneWordAtATime() const;
    bool HasStarsToCollect() const;
    WordSearch::CharacterGrid& CharacterGrid() const;
    WordSearch::WordList& WordList() const;
    void StoreProgress() const;
    void OnBoardQuit();
    void OnLevelEndedBeforeWin() { UpdateElapsedSeconds(); }
    void OnQuitting() { SaveBoard(); }
    void OnScreenClosed(Common::BaseScreen& screen);
    void LeaveBoard();
    void LeaveForModeScreen(WordSearch::LevelMode mode);
    void ReturnToMenu();

    // GameManagerStart.cpp
    StartRequest RequestStart();
    bool IsLatest(const StartRequest& request) const;
    BoardTask AwaitBoard(BoardTask generation, WordSearch::LevelMode mode);
    Engine::Task<bool> OpenBoard(std::shared_ptr<IBoardConfig> board, std::shared_ptr<IBoardState> progress,
                                 WordSearch::LevelMode mode);
    Engine::Routine StartLevel(Engine::Handle<GameScreen> screen, std::shared_ptr<IBoardConfig> board,
                               WordSearch::LevelMode mode, std::shared_ptr<IBoardState> progress);
    Engine::Routine SetupGame(Engine::Handle<GameScreen> screen, std::shared_ptr<BoardManager> board);
    void ReplayProgress();
    void ShowBoardTopBar();

    // GameManagerWords.cpp
    std::optional<WordPosition> WordAskedFor() const;
    void CharacterGrid_WordFound(WordSearch::CharacterGrid& grid, const WordPosition& word);
    int ShowAndGetScoreForWord(const WordPosition& word, bool hintUsed);
    Engine::Routine ShowNextWordSoon();
    void OnSecretWordPositionFound(int coins);
    void OnNonListedWordFound(const WordPosition& word);
    void OnStarWordPositionFound(const WordPosition& word);

    // GameManagerCompletion.cpp
    Engine::Routine WinIfBoardIsCompleted();
    Engine::Routine OnBoardCompleted();
    bool SettleCompletion();
    Engine::Routine CelebrateStars(bool justPaid);
    Engine::Routine AnnounceAdventureUnlocks(std::string previousBackground);

    // GameManagerBoosters.cpp
    void PayFor(BoosterType booster);

    // GameManagerTimer.cpp
    void SetupTimer();
    bool IsOutOfTime() const;
    void ResetTimer();
    void ResetElaspedTime();
    void ResetTimeAndPlayTimer();
    Engine::Routine PlaySoundsAndStartTimer();
    void UpdateView();
    void CurrentTimer_OnElapsedSecondsUpdated() { UpdateView(); }
    void CurrentTimer_OnEnded() { GameOver(); }
    Engine::Routine GameOver();
    Engine::Task<GameOverUserChoice> GameOver(bool continueAllowed);
    void ContinueBoard();

    std::shared_ptr<BoardManager> board_;
    WordSearch::LevelMode levelMode_ = WordSearch::LevelMode::Adventure;
    BoardPhase phase_ = BoardPhase::Left;
    Engine::Handle<GameScreen> screen_;
    Engine::Handle<PausePopup> pausePopup_;
    int lastStartNumber_ = 0;

    /// Seconds since the last found word or hint.
    float hintTimer_ = 0;
    double timeOnLastUpdate_ = 0;
    float sessionElapsedSeconds_ = 0;

    Engine::Handle<Common::Timer> currentTimer_;
    Engine::Routine timerRoutine_;
    /// A popup has asked for the timer to wait.
    bool timerIsHeld_ = false;
    bool hasPlayedTimerEndSounds_ = false;

    std::optional<Engine::DateTime> lastPauseTime_;
};

}  // namespace Vellamir::WordSearch
