/*
 * Checks what the clock does to a board: when it runs, what happens at zero, and what Continue,
 * Restart and a relaunch bring back. Tests open a timed level, or start a scored genius board
 * directly, then use RunTimerDownTo to reach the end without playing through it. Running out shows
 * a banner first and the game over popup after it. The remaining time, the phase and the score are
 * read from the live game.
 */
#include "Common/System/IntExtension.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using TimeLimitTest = SessionJourney;

TEST_F(TimeLimitTest, OnlyAWatchedAdvertContinuesWithTheFullTime) {
    PlayLevel(TimedWordLevel);
    // One word found gives the popup its count of 1/7 and shows later that continuing keeps it.
    FindWord(Board().words[0].word);
    RunTimerDownTo(0);
    Wait(1);
    Shot("time-up-banner");
    EXPECT_TRUE(Shows("Time’s up!"));
    EXPECT_TRUE(GameState::Popups().empty());

    WaitForPopup("GameOverPopup");
    Shot("time-up-popup");
    EXPECT_TRUE(Shows("Words found: 1/7"));
    BeAwayFor(31min);
    Tap("Continue");
    SkipAdvert();
    Wait(1);
    // A skipped advert earns nothing, so the popup must still be there for the second attempt.
    ASSERT_TRUE(HasPopup("GameOverPopup"));

    Tap("Continue");
    WatchAdvert();
    WaitForNoPopup();
    Wait(1);
    // Time restarts at the full limit, less the second just waited: a limit of 30 would read
    // between 28.5 and 29.5.
    EXPECT_NEAR(SecondsLeft(), Game().Board()->Time() - 1, 0.5);
    EXPECT_EQ(WordsFound(), 1);
    EXPECT_TRUE(CanTap("Pause"));
    EXPECT_TRUE(CanTap("Hint"));
    SolveBoard();
}

TEST_F(TimeLimitTest, TimeRunningOutCancelsTheWinningDragAndRestartKeepsTheLetters) {
    SetLanguage("fr");
    PlayLevel(TimedWordLevel);
    const Driving::BoardState board = Board();
    // Starts at 1 to leave the first word, whose drag would complete the board.
    for (std::size_t word = 1; word < board.words.size(); ++word) FindWord(board.words[word].word);
    RunTimerDownTo(1);
    driver.Down(board.words[0].from);
    driver.Move(board.words[0].to);
    Shot("last-second-fr");
    // The finger already rests on the last letter as the time ends, so lifting it must no longer
    // count as a find.
    RunTimerDownTo(0);
    driver.Up(board.words[0].to);
    EXPECT_FALSE(Game().Board()->IsCompleted());

    WaitForPopup("GameOverPopup");
    Shot("time-up-popup-fr");
    Tap("Restart");
    WaitForNoPopup();
    WaitForScreen("GameScreen");
    EXPECT_EQ(Board().rows, board.rows);
    EXPECT_EQ(WordsFound(), 0);
    // Read before the clock has started again, so it equals the full limit.
    EXPECT_FLOAT_EQ(SecondsLeft(), Game().Board()->Time());
    Tap("Pause");
    WaitForPopup("PausePopup");
    Shot("pause-fr");
}

TEST_F(TimeLimitTest, AQuitAtTheGameOverComesBackToIt) {
    PlayLevel(TimedWordLevel);
    FindWord(Board().words[0].word);
    RunTimerDownTo(0);
    Restart();

    Tap("Play");
    // The phase stays Left until the saved board is back. It must then be TimedOut at once,
    // without another round of play.
    WaitUntil([] { return Game().Phase() != WordSearch::BoardPhase::Left; });
    EXPECT_EQ(Game().Phase(), WordSearch::BoardPhase::TimedOut);
    Wait(1);
    Shot("time-up-restored");
    WaitForPopup("GameOverPopup");
    Tap("Continue");
    WatchAdvert();
    WaitForNoPopup();
    Wait(1);

    EXPECT_EQ(WordsFound(), 1);
    EXPECT_NEAR(SecondsLeft(), Game().Board()->Time() - 1, 0.5);
    EXPECT_TRUE(CanTap("Pause"));
    EXPECT_TRUE(CanTap("Hint"));
    SolveBoard();
}

TEST_F(TimeLimitTest, TheTimerWaitsForTheCountdownAndThePauseAndRestartsWithEachWord) {
    PlayLevel(TimedWordLevel);
    const float limit = Game().Board()->Time();
    Tap("Pause");
    Wait(5);
    // Neither the two seconds waited in PlayLevel nor the five in the pause have been taken off.
    EXPECT_FLOAT_EQ(SecondsLeft(), limit);

    Tap("Close");
    Wait(3);
    EXPECT_NEAR(SecondsLeft(), limit - 3, 0.1);
    FindWord(Board().words[0].word);
    // The find puts back the three seconds that had gone.
    EXPECT_NEAR(SecondsLeft(), limit, 0.1);
}

TEST_F(TimeLimitTest, AnyScreenThatReplacesTheBoardStopsAndHidesItsClock) {
    PlayLevel(TimedLevel);
    RunTimerDownTo(2);
    // Swaps the screen directly, without the pause popup, so stopping the clock cannot depend on
    // that popup.
    Common::UIManager::SetScreen<WordSearch::MenuScreen>();
    Wait(6);
    // About two seconds were left and six have passed, so a running clock would have ended the
    // board. The bound is 1 because the countdown may overshoot 2 by part of a frame.
    EXPECT_GT(SecondsLeft(), 1);
    EXPECT_FALSE(Shows("0:01"));
    EXPECT_TRUE(GameState::Popups().empty());
}

TEST_F(TimeLimitTest, AScoredBoardContinuesWithItsScoreAndRestartsOnAnotherBoard) {
    using namespace WordSearch;
    StartWithAStar(31);
    const ThemeDefinition theme = ThemesConfig::GetThemeDefinitions(false).at(0);
    Game().StartBoardWhenReady(GeniusConfig::GetBoardConfig(theme), LevelMode::Genius);
    WaitForScreen("GameScreen");
    int scoreAtTheFind = 0;
    // Takes the score at the moment of the find, to compare with what the top bar shows after
    // continuing. The lambda refers to a local variable, so it is unsubscribed before that goes,
    // and later finds cannot overwrite the value.
    const auto listening = Game().WordFound.Subscribe([&] { scoreAtTheFind = Game().Board()->Score(); });
    FindWord(Board().words[0].word);
    Game().WordFound.Unsubscribe(listening);
    EXPECT_GT(scoreAtTheFind, 1000);

    RunTimerDownTo(0);
    Tap("Continue");
    WatchAdvert();
    Wait(2);
    Shot("scored-board");
    EXPECT_EQ(TopBar::Instance()->CurrentLayout(), TopBar::Layout::Score);
    EXPECT_TRUE(Shows(Common::IntExtension::WithSpaceSeparator(scoreAtTheFind)));

    const Driving::BoardState lost = Board();
    RunTimerDownTo(0);
    Tap("Restart");
    // Another board has to be made first, and Board() needs one to be there.
    WaitUntil([] { return Game().IsBoardInPlay(); });
    EXPECT_EQ(Board().id, lost.id);
    // The same theme with other letters: a scored board is made anew, where the timed level above
    // kept its rows.
    EXPECT_NE(Board().rows, lost.rows);
    EXPECT_EQ(Game().Board()->Score(), 0);
}

}  // namespace
}  // namespace Vellamir::Testing
