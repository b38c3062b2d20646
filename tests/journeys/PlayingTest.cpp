/*
 * Plays levels through the same buttons, drags and waits a player has, then reads back stocks,
 * words found, time left and the current screen. One group runs a new install from the tutorial to
 * level 4, once for each language. The others begin on a chosen level, or with a grid built by the
 * test, and press on a single rule: what a booster costs, which of several overlapping starts
 * wins, or what an absence keeps. Direct calls on Game() stand in where a button could not make
 * the case, such as two starts in one frame.
 */
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Label.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using namespace WordSearch;

class FreshInstallTest : public SessionJourney, public testing::WithParamInterface<const char*> {};

TEST_P(FreshInstallTest, PlaysTheTutorialAndTheNextLevelsToTheirRewards) {
    SetLanguage(GetParam());
    Start();
    const auto words = Board().words;
    for (const auto& word : words) {
        // Compares addresses, so only the last element of this copied list matches, even if its
        // text occurs twice. The tutorial's message comes before that word and has to be closed
        // first.
        if (&word == &words.back()) {
            WaitForPopup("TutorialMessagePopup");
            Tap("GotIt");
        }
        Wait(3);
        Shot(std::string("first-level-") + GetParam());
        FindWord(word.word);
    }
    Wait(2.9);
    Shot(std::string("solved-") + GetParam());
    Tap("Next");

    WaitForLevel(2);
    WaitForPopup("BoosterFtuePopup");
    Tap("Hint");
    SolveBoard();
    Tap("Next");
    WaitForLevel(3);
    SolveBoard();
    Tap("Next");
    WaitForLevel(4);

    // Hint was tapped on level 2, yet the stock ends two above its starting amount, so that tap
    // leaves no net cost.
    EXPECT_EQ(Amount("Coin"), 20);
    EXPECT_EQ(Amount("Hint"), GameSettings::InitialHintAmount() + 2);
    EXPECT_EQ(UserDatas::NbCompletedBoards(), 3);
}

// The language code is both the parameter and the end of the test's name, so a new value must be
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachLanguage, FreshInstallTest, testing::Values("en", "fr", "es", "pt"),
                         [](const auto& info) { return info.param; });

using PlayingTest = SessionJourney;

TEST_F(PlayingTest, AHintComesFromTheStockThenFromCoinsThenFromAnAdvertThatMayBeSkipped) {
    PlayLevel(PlainLevel);
    // One hint and two coins more than a hint costs make the three taps take three different
    // paths: the stock goes to 0, the coins go down to 2, and the third tap has to fall back on an
    // advert.
    Consumables::SetAmount(Consumable::Hint, 1);
    Consumables::SetAmount(Consumable::Coin, GameSettings::HintCost() + 2);

    Tap("Hint");
    EXPECT_EQ(Amount("Hint"), 0);
    EXPECT_EQ(Amount("Coin"), GameSettings::HintCost() + 2);
    Tap("Hint");
    EXPECT_EQ(Amount("Coin"), 2);
    Tap("Hint");
    SkipAdvert();
    // One hinted letter for each tap: the third is given although the advert was skipped.
    WaitUntil([] { return Grid().HintedCharacters().size() == 3; });
    EXPECT_EQ(Amount("Hint"), 0);
    EXPECT_EQ(Amount("Coin"), 2);
}

TEST_F(PlayingTest, AOneWordBoardTakesOnlyTheWordAskedForAndChargesItsHintOnce) {
    PlayLevel(OneWordLevel);
    const auto words = Board().words;
    // The second word does lie on the grid, but it is not the one asked for yet, so dragging over
    // it must count for nothing.
    driver.Drag(words[1].from, words[1].to);
    EXPECT_EQ(WordsFound(), 0);

    const int hints = Amount("Hint");
    Tap("Hint");
    // The first tap's hint is still unused, so this one must not take another from the stock.
    Tap("Hint");
    EXPECT_EQ(Amount("Hint"), hints - 1);
    EXPECT_EQ(Game().Board()->GetHintedWordPosition().at(0).word, words[0].word);

    FindWord(words[0].word);
    // The second word is shown only once the first is found, so the test has to wait before going
    // on.
    WaitUntil([&] { return Shows(words[1].word); });
    FindWord(words[1].word);
}

TEST_F(PlayingTest, AFanWithNothingLeftToRemoveCostsNothing) {
    PlayLevel(PlainLevel);
    Consumables::SetAmount(Consumable::Fan, 5);
    // Calls the booster directly, because its button goes off when nothing is left to remove.
    // Three uses out of five fans leave 3, not 2: the third finds nothing and is free.
    for (int fan = 0; fan < 3; ++fan) {
        Game().Fan();
        Wait(2.5);
    }
    EXPECT_EQ(Amount("Fan"), 3);
    EXPECT_FALSE(CanTap("Fan"));
}

TEST_F(PlayingTest, BoostersStayOffWhenTheBoardIsSolvedDuringOnesEffect) {
    PlayLevel(PlainLevel);
    const auto words = Board().words;
    // Starts at 1 to keep words[0] for last. Finding it straight after the tap on Hint solves the
    // board while the hint's effect is still running.
    for (std::size_t word = 1; word < words.size(); ++word) FindWord(words[word].word);
    Tap("Hint");
    FindWord(words[0].word);
    Wait(1.2);
    EXPECT_FALSE(CanTap("Rotate"));
}

TEST_F(PlayingTest, ANonListedWordIsCountedAndNotNeeded) {
    PlayLevel(NonListedLevel);
    FindWord(WordOfType("NonListed").word);
    Wait(1.5);
    EXPECT_EQ(Common::UIManager::GetScreen<GameScreen>().nonListedWordQuantityText->Text(), "1");

    const auto rows = Board().rows;
    // Leaving and coming back must bring the same letters with the unlisted word still counted as
    // found.
    GoHome();
    Play();
    EXPECT_EQ(Board().rows, rows);
    EXPECT_EQ(WordsFound(), 1);
    Shot("non-listed");
}

TEST_F(PlayingTest, EveryGridFitsBetweenTheWordListAndTheButtons) {
    StartWithAStar(PlainLevel);
    const std::vector<WordPosition> words{{.word = "AA", .direction = WordDirection::Right}};
    for (const Engine::Vector2Int size : {Engine::Vector2Int(12, 4), {4, 4}, {11, 12}, {8, 12}}) {
        BoardConfig::Builder builder(size);
        // Fills the grid row by row: on the 12 by 4 grid, cell 13 goes to column 1, row 1.
        for (int cell = 0; cell < size.x * size.y; ++cell) builder.SetCharAt(cell % size.x, cell / size.x, U'A');
        Game().StartBoard(builder.AddWordPositions(words).Build(), nullptr, LevelMode::Adventure);
        WaitForScreen("GameScreen");
        Wait(3);

        const GameScreen& screen = Common::UIManager::GetScreen<GameScreen>();
        const Engine::Rect card = screen.gridArea->WorldBounds();
        // World y grows upwards, so max.y is a top edge. The list may not rise above the targeted
        // area nor the buttons drop below it, give or take 1, and the first and last cells must
        // lie inside the card.
        EXPECT_LE(screen.wordListArea->WorldBounds().max.y, screen.targetedArea->WorldBounds().max.y + 1);
        EXPECT_GE(screen.buttonsArea->WorldBounds().min.y, screen.targetedArea->WorldBounds().min.y - 1);
        EXPECT_LT(Grid().GetCharacterItemAt({0, 0}).Owner().WorldBounds().max.y, card.max.y);
        EXPECT_GT(Grid().GetCharacterItemAt(size - 1).Owner().WorldBounds().min.y, card.min.y);
    }
}

TEST_F(PlayingTest, AStartOverARunningBoardSavesItAndStopsItsTimer) {
    PlayLevel(TimedLevel);
    FindWord(Board().words[0].word);
    const BoardTask other = LevelConfigsManager::Instance()->GetLevelConfig(PlainLevel)->GetBoardConfigAsync();
    // The other board is made ready before the timer is run down, so that waiting for it uses up
    // none of the two seconds.
    WaitUntil([&] { return other.IsCompleted(); });
    RunTimerDownTo(2);

    Game().StartBoard(other.Result(), nullptr, LevelMode::Themes);
    WaitForLevel(PlainLevel);
    // Three times what was left on the first board's clock: if that timer still ran, it would end
    // the board now in play.
    Wait(6);
    EXPECT_TRUE(Game().IsBoardInPlay());

    Game().StartCurrentLevel();
    WaitForLevel(TimedLevel);
    EXPECT_EQ(WordsFound(), 1);
    EXPECT_NEAR(SecondsLeft(), 2, 0.5);
}

TEST_F(PlayingTest, AWaitingStartIsDroppedOnceAnotherStartOrScreenOvertakesIt) {
    PlayLevel(PlainLevel);
    const auto late = BoardConfig::Builder({4, 4}).SetID("Late").Build();

    // A completion source leaves its task pending until the test sets a result, so the test
    // decides exactly when a board becomes ready.
    const Engine::CompletionSource<std::shared_ptr<BoardConfig>> first;
    Game().StartBoardWhenReady(first.GetTask(), LevelMode::Themes);
    GoHome();
    // The board arrives after the player went home, and must not pull them off the menu.
    first.TrySetResult(late);
    WaitForScreen("MenuScreen");

    const Engine::CompletionSource<std::shared_ptr<BoardConfig>> second;
    const Engine::CompletionSource<std::shared_ptr<BoardConfig>> third;
    Game().StartBoardWhenReady(second.GetTask(), LevelMode::Themes);
    Game().StartBoardWhenReady(third.GetTask(), LevelMode::Themes);
    // The second start was overtaken by the third, whose task never completes. Staying on the menu
    // shows that the late board was dropped and that nothing else opened.
    second.TrySetResult(late);
    Wait(1);
    EXPECT_EQ(GameState::Screen(), "MenuScreen");
}

TEST_F(PlayingTest, TwoStartsInOneFrameLeaveOnePlayableBoard) {
    PlayLevel(PlainLevel);
    FindWord(Board().words[0].word);
    // No frame is stepped between the two calls, so the second comes before the first has had a
    // frame to run in.
    Game().StartCurrentLevel();
    Game().StartCurrentLevel();
    Wait(2);
    EXPECT_EQ(WordsFound(), 1);
    SolveBoard();
    Tap("Next");
    WaitForLevel(PlainLevel + 1);
    // A board completed twice would make this PlainLevel + 1.
    EXPECT_EQ(UserDatas::NbCompletedBoards(), PlainLevel);
}

TEST_F(PlayingTest, AFailedGenerationIsLoggedAndOpensTheModesScreen) {
    PlayLevel(PlainLevel);
    const Engine::CompletionSource<std::shared_ptr<BoardConfig>> generation;
    Game().StartBoardWhenReady(generation.GetTask(), LevelMode::Adventure);
    generation.TrySetError(std::make_exception_ptr(Engine::Error("no room for the words")));
    WaitForScreen("MenuScreen");
    EXPECT_EQ(log.Take("no room for the words"), 1);
    // A new board must still start after the failure.
    Play();
}

TEST_F(PlayingTest, ALongAbsenceLeavesTheBoardAsHomeDoesButNeverAReward) {
    PlayLevel(TimedLevel);
    FindWord(Board().words[0].word);
    // The limit lies between 29 and 31 minutes: the first absence keeps the board in play, the
    // next ones are long enough to leave it.
    BeAwayFor(29min);
    EXPECT_TRUE(Game().IsBoardInPlay());

    Tap("Pause");
    WaitForPopup("PausePopup");
    Shot("pause");
    const float left = SecondsLeft();
    BeAwayFor(31min);
    WaitForScreen("MenuScreen");
    EXPECT_FALSE(HasPopup("PausePopup"));
    // The qualifier picks the game's own enum. The plain name means the tests' GameState, which
    // reads screens and popups.
    EXPECT_EQ(GameManager::CurrentGameState(), WordSearch::GameState::Ui);

    Play();
    EXPECT_EQ(WordsFound(), 1);
    EXPECT_FLOAT_EQ(SecondsLeft(), left);
    SolveBoard();
    // The board is solved, so the same absence that led to the menu before must now leave the
    // player on the game screen with a popup up.
    BeAwayFor(31min);
    WaitUntil([] { return !GameState::Popups().empty(); });
    EXPECT_EQ(GameState::Screen(), "GameScreen");
}

}  // namespace
}  // namespace Vellamir::Testing
