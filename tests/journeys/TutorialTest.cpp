/*
 * Plays the tutorial of the first board as a player would, following the hand from the first to
 * the last cell of words 0 and 1 and then the popup about word 2. Further tests find words out of
 * turn, solve the board backwards or leave it, and check that the hand, the darkening and the
 * sentence go away. The fixture starts nothing by itself: each test starts the game, which lets
 * the language be set beforehand. The last test turns the pages of the separate how-to-play popup.
 */
#include <algorithm>

#include "Common/Saves/SaveManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Tutorial/TutorialHand.h"
#include "WordSearch/Tutorial/TutorialPopUp.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Common::UIManager;

class TutorialTest : public JourneyTest {
protected:
    // Reads the board afresh on each call, so after a change of board the same index means a word
    // of the new one. The tutorial goes by this order: 0, 1, then 2.
    static Driving::WordState Word(int index) { return GameState::Board().value().words.at(index); }
    static Engine::SceneObject& Hand() { return UIManager::GetScreen<GameScreen>().TutorialHand()->Owner(); }
    static bool IsDarkened() { return static_cast<bool>(UIManager::Root()->Find("TutoFocusContainer")); }

    /// How far the sentence sits above the word's higher end; below it when negative.
    static float TextHeightOverWord(int index) {
        // World y grows upwards and either end of a word may be the upper one, so the larger y
        // counts.
        const float higherEnd = std::max(Word(index).from.ToWorld().y, Word(index).to.ToWorld().y);
        return UIManager::GetScreen<GameScreen>().tutorialTextBox->WorldPosition().y - higherEnd;
    }
    static bool TouchesTopRow(int index) {
        // The row comes from the game's own board, matched by the word's text; row 0 is the top
        // one.
        for (const WordPosition& word : GameManager::Instance()->Board()->WordPositions()) {
            if (word.word == Word(index).word) return word.MinPosition().y == 0;
        }
        return false;
    }

    /// Whether a sentence names the word; the list shows it alone.
    static bool Names(int index) { return Shows(" " + Word(index).word); }

    void WaitForHandAt(Driving::Point cell) {
        WaitUntil([&] {
            // Being near the cell is not enough: the hand must also be active and at full size, so
            // one that is still growing or shrinking does not count.
            return Hand().IsActive() && Hand().Scale().x == 1 &&
                   glm::distance(Hand().WorldPosition(), cell.ToWorld()) < 1;
        });
    }
};

class TutorialLanguageTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialLanguageTest, IsWalkedThroughTheFirstBoardOnce) {
    const std::string language = GetParam();
    SetLanguage(language);
    Start();

    for (const int index : {0, 1}) {
        WaitForHandAt(Word(index).from);
        Shot("tutorial-" + std::to_string(index + 1) + "-" + language);
        EXPECT_TRUE(Names(index));
        EXPECT_TRUE(IsDarkened());
        // Clear of the word, and inside the grid when the word is on its first row.
        EXPECT_NEAR(TextHeightOverWord(index), TouchesTopRow(index) ? -300 : 300, 1);
        // The word is found only after the hand has reached its last cell, which proves that the
        // hand traces the whole word.
        WaitForHandAt(Word(index).to);
        FindWord(Word(index).word);
    }

    WaitForPopup("TutorialMessagePopup");
    Shot("tutorial-3-" + language);
    EXPECT_TRUE(Names(2));
    EXPECT_FALSE(Hand().IsActive());
    Tap("GotIt");
    // The darkening may take a moment to go after the tap.
    WaitUntil([] { return !IsDarkened(); });

    SolveBoard();
    Tap("Next");
    // The new level must have been counted before the run is killed, as the restart is expected to
    // find it and to open the menu instead of the first board.
    WaitUntil([] { return UserDatas::Level() == 2; });
    Restart(Ending::Kill);
    EXPECT_EQ(GameState::Screen(), "MenuScreen");
    EXPECT_EQ(GameState::Level(), 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialLanguageTest, testing::Values("en", "fr", "es", "pt"));

TEST_F(TutorialTest, AWordFoundOutOfTurnIsSkippedWhenItsTurnComes) {
    Start();
    WaitForHandAt(Word(0).from);
    FindWord(Word(1).word);
    // Time enough for the tutorial to move on if finding word 1 wrongly advanced it. It must still
    // ask for word 0.
    Wait(2);
    EXPECT_TRUE(Names(0));

    FindWord(Word(0).word);
    // With word 0 found, word 1 is passed over and the popup about word 2 comes next.
    WaitForPopup("TutorialMessagePopup");
    EXPECT_TRUE(Names(2));
}

TEST_F(TutorialTest, TheHandMakesWayForThePlayerAndAllGoesWhenTheBoardIsSolvedBackwards) {
    Start();
    WaitForHandAt(Word(0).from);
    // The hand object stays active under the player's finger; only its first child is hidden, and
    // it returns when the finger lifts.
    const Engine::SceneObject& picture = *Hand().Children().front();
    driver.Down(Word(0).from);
    EXPECT_FALSE(picture.IsActive());
    driver.Up(Word(0).from);
    EXPECT_TRUE(picture.IsActive());

    // Word 0, the one being shown, comes last. By then the later words are found as well, so no
    // step is left to show.
    for (const int index : {2, 1, 0}) FindWord(Word(index).word);
    Wait(0.7);
    EXPECT_FALSE(Hand().IsActive());
    EXPECT_FALSE(IsDarkened());
    EXPECT_FALSE(Names(0));
    EXPECT_TRUE(UserDatas::TutoIsCompleted());
}

TEST_F(TutorialTest, ItDoesNotFollowThePlayerToAnotherBoardButEndsWithIt) {
    Start();
    WaitForHandAt(Word(0).from);
    GameManager::Instance()->QuitBoard();
    WaitForScreen("MenuScreen");
    Tap("Play");
    WaitForScreen("GameScreen");

    // This is word 0 of the new board. Finding it must not wake the tutorial that began on the old
    // one.
    FindWord(Word(0).word);
    Wait(3);
    EXPECT_FALSE(Hand().IsActive());
    EXPECT_FALSE(IsDarkened());

    SolveBoard();
    WaitForPopup("ProgressionToRewardsPopup");
    Restart();
    EXPECT_EQ(GameState::Screen(), "MenuScreen");
}

TEST_F(TutorialTest, ThePagesTurnByButtonAndBySwipeAndTheLastOneCloses) {
    StartAtLevel(3);
    UIManager::AddPopup<TutorialPopUp>().Open();
    WaitForPopup("TutorialPopUp");
    Shot("how-to-play");
    EXPECT_TRUE(Shows("Drag across"));

    Tap("Next");
    Tap("Next");
    // Two taps lead to the last page. The button is still found as Next there, though it now reads
    // Ok.
    EXPECT_EQ(GameState::FindButton("Next")->text, "Ok");

    // The page must have settled before its position is read for the drag.
    Wait(1);
    const auto pages = Driving::Point::FromWorld(UIManager::Root()->Find("Pages")->WorldPosition());
    // A drag of 500 units to the right goes back one page, to the one about hints.
    driver.Drag({pages.x - 250, pages.y}, {pages.x + 250, pages.y});
    EXPECT_EQ(GameState::FindButton("Next")->text, "Next");
    EXPECT_TRUE(Shows("Use a hint"));

    Tap("Next");
    Tap("Ok");
    WaitForNoPopup();
}

}  // namespace
}  // namespace Vellamir::Testing
