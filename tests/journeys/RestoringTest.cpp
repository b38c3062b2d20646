/*
 * Plays part of a board, ends the game in one way or another, and compares what the next launch
 * shows with what was noted before. Restart() closes the game normally unless told to kill it, and
 * Play() returns to the board. Values are read before the restart, since afterwards only the saved
 * state is left to read.
 */
#include "Common/Saves/SaveManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;

class RestoringTest : public SessionJourney {
protected:
    /// The letters, with "*" after a marked one and "~" after a grey one.
    static std::vector<std::string> MarkedRows() {
        std::vector<std::string> rows(Game().Board()->Size().y);
        for (int y = 0; y < Game().Board()->Size().y; ++y) {
            for (int x = 0; x < Game().Board()->Size().x; ++x) {
                const CharacterGridItem& cell = Grid().GetCharacterItemAt({x, y});
                // A word from a cell to itself is that cell's single letter. A cell that is both
                // marked and grey shows only "*".
                rows[y] += Grid().GetWord({x, y}, {x, y}) + (cell.IsHighlighted ? "*" : cell.IsGreyedOut ? "~" : "");
            }
        }
        return rows;
    }
};

TEST_F(RestoringTest, AQuitKeepsTheLettersBarsHintGreyCellsRotationAndTime) {
    PlayLevel(TimedLevel);
    FindWord(Board().words[0].word);
    FindWord(Board().words[3].word);
    for (const auto* booster : {"Hint", "Fan", "Rotate"}) Tap(booster);
    Wait(2);
    Shot("timed-board");
    const auto rows = MarkedRows();
    const Driving::Point firstLetter = Board().words[0].from;
    const float left = SecondsLeft();
    // At least two seconds must have gone, or the comparison after the restart would also pass
    // with a clock set back to full.
    ASSERT_LT(left, Game().Board()->Time() - 2);

    Restart();
    Play();
    EXPECT_EQ(MarkedRows(), rows);
    EXPECT_EQ(WordsFound(), 2);
    EXPECT_EQ(Grid().HintedCharacters().size(), 1);
    // The place on screen shows whether the rotation came back, which the letters by themselves
    // cannot.
    EXPECT_NEAR(Board().words[0].from.x, firstLetter.x, 1);
    EXPECT_NEAR(Board().words[0].from.y, firstLetter.y, 1);
    EXPECT_FLOAT_EQ(SecondsLeft(), left);
    SolveBoard();
}

TEST_F(RestoringTest, AProgressWithoutItsBoardIsNotAppliedToAnother) {
    PlayLevel(PlainLevel);
    FindWord(Board().words[0].word);
    // Replaces the saved board but leaves the progress, whose found word then belongs to no board.
    Common::SaveManager::SetString("adventureBoardConfig", "");
    Restart();
    Play();
    EXPECT_EQ(WordsFound(), 0);
}

TEST_F(RestoringTest, ASolvedBoardPaysOnceHoweverItsEndIsInterrupted) {
    PlayLevel(StarLevel);
    SolveBoard();
    Restart(Ending::Kill);
    EXPECT_EQ(Amount("Star"), 1);

    // Each round stops the game with the reward still open. The star count must stay at 2: a
    // reward paid again at each launch would bring it to 3 in the second round.
    for (int replay = 0; replay < 2; ++replay) {
        Tap("Play");
        WaitForPopup("ProgressionToRewardsPopup");
        EXPECT_EQ(Amount("Star"), 2);
        EXPECT_EQ(UserDatas::NbCompletedBoards(), StarLevel);
        Restart();
    }
    Tap("Play");
    Tap("Next");
    WaitForLevel(StarLevel + 1);
    EXPECT_EQ(Amount("Star"), 2);
    EXPECT_EQ(Amount("Coin"), 10);
}

TEST_F(RestoringTest, ASecretWordIsPaidAtTheFindAndOnlyThen) {
    PlayLevel(SecretLevel);
    const std::string word = WordOfType("Secret").word;
    FindWord(word);
    Restart();
    Play();
    EXPECT_EQ(WordsFound(), 1);
    // The word pays one coin for each of its characters, and the later launch adds nothing.
    EXPECT_EQ(Amount("Coin"), std::ssize(word));
}

TEST_F(RestoringTest, ABoardThatWasLeftLosesNoTimeInTheMenu) {
    PlayLevel(TimedLevel);
    Wait(3);
    GoHome();
    // Read once the menu is reached, so whatever the clock loses afterwards was lost in the menu.
    const float left = SecondsLeft();
    const float played = Game().Board()->ElapsedSeconds();
    Tap("Collections");
    Tap("Close");
    Wait(5);

    Restart();
    Play();
    EXPECT_FLOAT_EQ(SecondsLeft(), left);
    EXPECT_FLOAT_EQ(Game().Board()->ElapsedSeconds(), played);
}

}  // namespace
}  // namespace Vellamir::Testing
