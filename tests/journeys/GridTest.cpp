/*
 * Plays small hand-made boards with simulated fingers and checks the selected cells, the bars over
 * them, the word list and the words counted as found. Builders lay known words over filler
 * letters, and Play brings such a board on screen. The fixture's static helpers then read the
 * running game afresh at each call, so they follow a turned grid or a newly started board, and
 * need a game screen to be up. Time matters throughout, as some rules depend on how long the
 * finger rests and many checks look at the middle or the end of an animation.
 */
#include "Common/Configs/LocalConfigData.h"
#include "Common/Configs/LocalConfigManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Input/Input.h"
#include "JourneyTest.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/CustomizationInterfaceColor/ImageWithCustomColor.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/Grid/SelectedWord.h"
#include "WordSearch/Game/Grid/WordHighlight.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {
namespace {

using Driving::Point;
using Engine::Vector2Int;
using testing::ElementsAre;
using enum WordDirection;

// Rows count downwards, so CRAB runs from (0, 2) to (3, 5) and REEF climbs from (5, 4) to (5, 1).
// The four words share no cell, so none overwrites another's letters.
const WordPosition Coral{"CORAL", {0, 0}, Right};
const WordPosition Crab{"CRAB", {0, 2}, DownRight};
const WordPosition Reef{"REEF", {5, 4}, Up};
const WordPosition Eel{"EEL", {2, 1}, Right};

/// The words, among letters that follow the alphabet.
std::shared_ptr<BoardConfig> MakeBoard(Vector2Int size, const std::vector<WordPosition>& words) {
    BoardConfig::Builder builder(size);
    builder.SetID("Level 9").SetSubtitle("Under the sea").AddWordPositions(words);
    // Fills the grid row by row. As 7 and 26 have no common factor, 26 cells in a row get 26
    // different letters. On a board six cells wide, cell 9 is (3, 1) and gets 63 % 26 = 11, an L.
    for (int cell = 0; cell < size.x * size.y; ++cell) {
        builder.SetCharAt(cell % size.x, cell / size.x, U'A' + static_cast<char32_t>(cell * 7 % 26));
    }
    // The words go in after the filler, which would otherwise overwrite them.
    for (const WordPosition& word : words) {
        for (int index = 0; const char letter : word.word) {
            const Vector2Int cell = word.PositionAt(index++);
            builder.SetCharAt(cell.x, cell.y, static_cast<char32_t>(letter));
        }
    }
    return builder.Build();
}

std::shared_ptr<BoardConfig> SmallBoard() {
    auto board = MakeBoard({6, 6}, {Coral, Crab, Reef, Eel});
    // No word uses (3, 3), but the diagonal from (0, 0) runs right into it, which is what the drag
    // test needs.
    board->SetCharAt({3, 3}, CharacterGrid::BLOCK_CHAR);
    return board;
}

/// Twenty words on 11 x 12 cells.
std::shared_ptr<BoardConfig> CrowdedBoard() {
    // Twelve words of six letters fill columns 0 to 5, and eight of five letters fill columns 6 to
    // 10 from row 4 down. That leaves 20 spare cells, at the top right.
    std::vector<WordPosition> words;
    for (std::int16_t row = 0; const auto* word : {"OYSTER", "WALRUS", "SHRIMP", "MARLIN", "SPONGE", "TURTLE", "SALMON",
                                                   "LAGOON", "ANCHOR", "MUSSEL", "ISLAND", "URCHIN"}) {
        words.push_back({word, {0, row++}, Right});
    }
    for (std::int16_t row = 4;
         const auto* word : {"WHALE", "SQUID", "SHELL", "CORAL", "SHARK", "PEARL", "OTTER", "ALGAE"}) {
        words.push_back({word, {6, row++}, Right});
    }
    // The types go by index: WALRUS is secret, SHRIMP a mystery, and MARLIN and SHELL are star
    // words. A change in the order of the words above moves the types to others.
    words[1].type = WordType::Secret;
    words[2].type = WordType::Mystery;
    words[2].nSpecialLetters = 2;
    words[3].type = words[14].type = WordType::Star;
    return MakeBoard({11, 12}, words);
}

// Runs the real game on boards of the tests' own making, and reads back what the player would see.
class GridTest : public Testing::JourneyTest {
protected:
    // The first call starts the game; a later one in the same test only replaces the board. A
    // state passed as progress makes the new board resume from it.
    void Play(std::shared_ptr<BoardConfig> board, std::shared_ptr<IBoardState> progress = nullptr) {
        if (!GameManager::Instance()) {
            StartAtLevel(9);
            // Without a star, a board with star words opens on their tutorial.
            Consumables::Add(Consumable::Star, 1, Common::SourceType::Ads, "test");
        }
        Finish(GameManager::Instance()->StartBoard(std::move(board), std::move(progress), LevelMode::Adventure));
        WaitForScreen("GameScreen");
        Wait(1.5);
    }

    template <class T>
    void Finish(const Engine::Task<T>& task) {
        // The game is stepped until the task is done, since its tasks advance only while frames go
        // by.
        WaitUntil([&] { return task.IsCompleted(); });
    }

    // The pointer is followed unchecked, so this and the helpers built on it may be used only once
    // Play or a tap has led to the game screen.
    static GameScreen& Screen() { return *Common::UIManager::TryGetScreen<GameScreen>(); }
    static CharacterGrid& Grid() { return *Screen().CharacterGrid(); }
    static WordList& List() { return *Screen().WordList(); }
    static BoardManager& Board() { return *Grid().CurrentBoard(); }
    // Asks the cell where it is now, so after a turn the same cell gives another point.
    static Point At(Vector2Int cell) { return Point::FromWorld(Grid().GetCharacterItemAt(cell).WorldPosition()); }
    static std::string Pill() { return Grid().selectedWord->selectedWordText->Text(); }
    // The text comes with its markup, so a struck word reads "<s>CRAB</s>".
    static std::string Listed(const WordPosition& word) {
        return List().GetWordFromWordPosition(word)->WordText().Text();
    }

    /// The cells for which `holds` does, in reading order.
    static std::vector<Vector2Int> CellsWhere(const std::function<bool(const CharacterGridItem&)>& holds) {
        std::vector<Vector2Int> cells;
        for (const auto& cell : Grid().Owner().GetAllInChildren<CharacterGridItem>()) {
            if (holds(*cell)) cells.push_back(cell->Position());
        }
        return cells;
    }

    // Bars whose background is switched off are left out, so the count is of those the player can
    // see.
    static std::vector<Engine::Handle<WordHighlight>> Bars() {
        auto bars = Grid().Owner().GetAllInChildren<WordHighlight>();
        std::erase_if(bars, [](const auto& bar) { return !bar->BackgroundImage().IsActiveAndEnabled(); });
        return bars;
    }

    // A cell counts as covered when its centre lies inside the bar, whatever the bar's angle.
    static std::vector<Vector2Int> CellsUnder(const WordHighlight& bar) {
        return CellsWhere([&](const auto& cell) { return bar.Owner().ContainsWorldPoint(cell.WorldPosition()); });
    }
};

TEST_F(GridTest, ADragSnapsFollowsTheFingerBackAndStopsAtABlock) {
    Play(SmallBoard());
    driver.Down(At({0, 0}));
    // The finger is one row off, but the direction is closest to a level line, so the selection
    // snaps to row 0 and ends in column 4.
    driver.Move(At({4, 1}));
    EXPECT_EQ(Pill(), "CORAL");
    driver.Move(At({1, 0}));
    EXPECT_EQ(Pill(), "CO");

    // This direction is closest to the diagonal, whose fourth cell is the block at (3, 3). The
    // selection therefore ends at (2, 2), though the finger is well past it.
    driver.Move(At({4, 5}));
    Shot("grid-block");
    const auto beforeTheBlock = ElementsAre(Vector2Int(0, 0), Vector2Int(1, 1), Vector2Int(2, 2));
    EXPECT_THAT(CellsWhere(&CharacterGridItem::IsBeingSelected), beforeTheBlock);
    EXPECT_THAT(CellsUnder(*Bars().at(0)), beforeTheBlock);

    driver.Up(At({4, 5}));
    // A drag that starts on the block itself selects nothing at all.
    driver.Down(At({3, 3}));
    EXPECT_THAT(CellsWhere(&CharacterGridItem::IsBeingSelected), ElementsAre());
    EXPECT_THAT(Bars(), ElementsAre());
    EXPECT_EQ(Board().GetFoundWordsAmount(), 0);
}

TEST_F(GridTest, AWordIsFoundFromEitherEndAlsoOnATurnedGrid) {
    Play(SmallBoard());
    // CRAB is dragged from its last letter to its first.
    driver.Drag(At({3, 5}), At({0, 2}));
    Wait(0.2);
    Shot("grid-found");

    // Noted before the turn: the first cell must end up where the last one was, which makes it a
    // half turn.
    const Point corner = At({5, 5});
    Finish(Grid().RotateLevel());
    EXPECT_NEAR(glm::distance(At({0, 0}).ToWorld(), corner.ToWorld()), 0, 0.1);
    // The letters must still stand upright on the turned grid. The remainder makes a full turn
    // count as none.
    EXPECT_NEAR(std::remainder(Grid().GetCharacterItemAt({0, 0}).Owner().WorldRotation(), 360), 0, 0.01);
    driver.Drag(At({5, 4}), At({5, 1}));
    Wait(2);
    Shot("grid-turned");

    EXPECT_THAT(Board().GetFoundWords(), ElementsAre("CRAB", "REEF"));
    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 2U);
    EXPECT_THAT(CellsUnder(*bars[0]),
                ElementsAre(Vector2Int(0, 2), Vector2Int(1, 3), Vector2Int(2, 4), Vector2Int(3, 5)));
    // The cells come in reading order, so REEF is listed from its last letter at (5, 1), although
    // it runs upwards.
    EXPECT_THAT(CellsUnder(*bars[1]),
                ElementsAre(Vector2Int(5, 1), Vector2Int(5, 2), Vector2Int(5, 3), Vector2Int(5, 4)));
    EXPECT_NE(bars[0]->BackgroundImage().GetColor(), bars[1]->BackgroundImage().GetColor());
    EXPECT_EQ(Listed(Crab), "<s>CRAB</s>");
}

TEST_F(GridTest, OneCellTooManyIsForgivenOnlyWhenTheFingerLiftsAtOnce) {
    Play(SmallBoard());
    // The long pause must come first: once the word is found it stays found, and the refusal could
    // no longer be seen. The two pauses lie on either side of half a second, and (5, 0) is one
    // cell past the L.
    for (const double pause : {0.6, 0.4}) {
        driver.Down(At({0, 0}));
        driver.Move(At({5, 0}));
        Wait(pause);
        driver.Up(At({5, 0}));
        EXPECT_EQ(Board().WordIsFound(Coral), pause < 0.5);
    }
}

TEST_F(GridTest, ARefusalLiftedAtOnceIsTriedAgainWithoutItsLastLetterAndARealWordIsNeverRefused) {
    // The banner that seems to lose a letter shows the second try, not a lost pointer event.
    Play(SmallBoard());
    for (const double pause : {0.0, 0.6}) {
        // Neither CORA nor CO is a word on the board, nor is either without its last letter, so
        // both tries are refused.
        for (const Vector2Int end : {Vector2Int(3, 0), Vector2Int(1, 0)}) {
            driver.Down(At({0, 0}));
            driver.Move(At(end));
            Wait(pause);
            driver.Up(At(end));
            Wait(0.2);
            // Lifted at once, CORA is shown as COR and CO as C. After a rest of 0.6 seconds the
            // selection is refused as it stands.
            const Vector2Int shown = pause < 0.5 ? end - Vector2Int(1, 0) : end;
            EXPECT_EQ(Pill(), Grid().GetWord({0, 0}, shown)) << "pause " << pause;
            // The banner is caught tilted in the middle of its shake, 0.2 seconds after the lift.
            // The longer wait below lets the shake end before the next try.
            EXPECT_NE(Grid().selectedWord->selectedWordContainer->Rotation(), 0);
            EXPECT_THAT(CellsWhere(&CharacterGridItem::IsBeingSelected), ElementsAre());
            Wait(1.5);
        }
    }
    // Also lifted at once, but this one is a word, so it is taken whole and no letter is dropped.
    driver.Down(At({0, 0}));
    driver.Move(At({4, 0}));
    driver.Up(At({4, 0}));
    EXPECT_EQ(Pill(), "CORAL");
    EXPECT_TRUE(Board().WordIsFound(Coral));
}

TEST_F(GridTest, ASecondFingerIsIgnoredAndStoppingInputCancelsTheDrag) {
    Play(SmallBoard());
    // Without this the second finger might not get as far as the grid, and the test would prove
    // nothing.
    Engine::Input::SetMultiTouchEnabled(true);
    driver.Down(At({0, 0}));
    driver.Move(At({4, 0}));
    // The second finger has the id 1 and is queued by hand, as the driver's own calls move the
    // first. The step then delivers all three events.
    Engine::Input::QueuePointerDown(At({0, 5}).ToWorld(), 1);
    Engine::Input::QueuePointerMove(At({2, 5}).ToWorld(), 1);
    Engine::Input::QueuePointerUp(At({2, 5}).ToWorld(), 1);
    driver.Step();
    EXPECT_EQ(Pill(), "CORAL");

    // Input stops while the finger is down, which must clear both the banner and the bar. Lifting
    // that finger after input has resumed must not find the word either.
    Grid().StopInput();
    EXPECT_EQ(Pill(), "");
    EXPECT_THAT(Bars(), ElementsAre());
    Grid().ResumeInput();
    driver.Up(At({4, 0}));
    EXPECT_FALSE(Board().WordIsFound(Coral));
}

TEST_F(GridTest, CellsAndGridEndAtFullSizeThroughOverlappingTweensAndLongFrames) {
    Play(SmallBoard());
    // The letters are still arriving when the word is found, and the grid turns on top of that, so
    // several animations want the same scales.
    Grid().RandomSpawn();
    driver.Drag(At({0, 0}), At({4, 0}));
    ASSERT_TRUE(Board().WordIsFound(Coral));
    const auto turn = Grid().RotateLevel();
    // Ten frames of 0.22 seconds make 2.2 seconds in very coarse steps, so that an animation may
    // begin and end within a few frames.
    for (int frame = 0; frame < 10; ++frame) {
        driver.Clock().Advance(Engine::Seconds(0.22));
        driver.Step();
    }
    EXPECT_TRUE(turn.IsCompleted());
    // The sizes are compared exactly, so an animation that stops just short of its end fails here.
    EXPECT_EQ(Grid().Owner().Scale(), Engine::Vector2(1));
    EXPECT_THAT(CellsWhere([](const auto& cell) { return cell.Owner().Scale() != Engine::Vector2(1); }), ElementsAre());
}

TEST_F(GridTest, AFanTakesHalfTheSpareLettersAndItsReplayGreysTheSameCells) {
    // The keys of (10, 1) and (0, 11) are both "110".
    const WordPosition underTheSharedKey{"KELP", {0, 11}, Right};
    for (const WordPosition& word : {underTheSharedKey, Reef}) {
        const auto board = MakeBoard({11, 12}, {Coral, word});
        Play(board);
        // The task is kept and not waited for, because the next line tries to turn the grid while
        // the fan is at work. That turn is refused at once, so its result can be read without a
        // wait.
        const auto fan = GameManager::Instance()->Fan();
        EXPECT_FALSE(Grid().RotateLevel().Result());
        Wait(0.7);
        Shot("grid-fan");
        Finish(fan);
        const auto grey = CellsWhere(&CharacterGridItem::IsGreyedOut);
        // Of 132 cells the two words take 5 + 4 = 9, which leaves 123 spare. Half of that is 61.5,
        // rounded up to 62.
        EXPECT_EQ(grey.size(), 62U);
        EXPECT_FALSE(Grid().HasUselessLetters());

        // The same board starts again from the state that the fan left behind, which must grey the
        // very same cells.
        Play(board, Board().State());
        EXPECT_EQ(CellsWhere(&CharacterGridItem::IsGreyedOut), grey);
        // Empties the list of hidden cells, as the next round's board has the same ID and must
        // start without them.
        Board().State()->HiddenLetterPositionsFromFan() = {};
    }
}

TEST_F(GridTest, OfTwoSpareCellsWithOneKeyTheLaterStaysUntilAFanTakesIt) {
    // The spare cells are the last column, which holds (10, 1), and the last row: the first fan stops at (0, 11).
    std::vector<WordPosition> words;
    // Each word has ten letters and fills columns 0 to 9 of its row; the last letter, A to K,
    // keeps the eleven apart. Spare are the 11 cells of the last column beside them and the 11 of
    // the last row.
    for (std::int16_t row = 0; row < 11; ++row)
        words.push_back({"ANEMONEFI" + std::string(1, 'A' + row), {0, row}, Right});
    const auto board = MakeBoard({11, 12}, words);
    Play(board);

    // The first fan takes 11 of the 22 spare cells, in reading order those of the last column. (0,
    // 11) is the twelfth and must stay, although (10, 1) with the same key is gone. The second fan
    // takes the rest.
    for (const std::size_t nGrey : {11U, 22U}) {
        Finish(GameManager::Instance()->Fan());
        // The cells are counted after a replay from the state, where a mix-up of keys would show
        // as one cell too many.
        Play(board, Board().State());
        EXPECT_EQ(CellsWhere(&CharacterGridItem::IsGreyedOut).size(), nGrey);
    }
}

TEST_F(GridTest, TheClassicFeelSwellsTheLettersInTurnAndStrikesNothingThrough) {
    // The setting is changed before the board starts, so that all of the board is built with it.
    Configure([] { Common::LocalConfigManager::Instance()->ConfigData()->useNewGameFeel = false; });
    Play(SmallBoard());
    const auto scaleAt = [](Vector2Int cell) { return Grid().GetCharacterItemAt(cell).Owner().Scale().x; };

    driver.Drag(At({0, 0}), At({4, 0}));
    Wait(0.3);
    EXPECT_EQ(Bars().size(), 1U);
    // Shortly after the drag the first letter has swollen more than the third, as each starts a
    // little after the one before.
    EXPECT_GT(scaleAt({0, 0}), scaleAt({2, 0}));

    Wait(2);
    EXPECT_EQ(scaleAt({4, 0}), 1);
    // The classic look marks a found word by its colour alone, so its text has no markup.
    EXPECT_EQ(Listed(Coral), "CORAL");
    EXPECT_EQ(List().GetWordFromWordPosition(Coral)->WordText().GetColor(),
              List().GetWordFromWordPosition(Coral)->foundColor);
}

TEST_F(GridTest, WithoutCollectionsABoardHasNoStarsAndABarNoPattern) {
    Configure([] { Common::LocalConfigManager::Instance()->ConfigData()->collectionFeatureEnabled = false; });
    StartAtLevel(7);
    // A highlighter is chosen although collections are off, so that the check on the bar below
    // shows that the choice is ignored.
    UserDatas::SetCustomizationHighlighterId(GameSettings::CustomHighlightersSO().GiftHighlighterId());
    EXPECT_FALSE(CanTap("Collections"));
    Tap("Play");
    WaitForScreen("GameScreen");
    EXPECT_EQ(Board().GetWordAmount(WordType::Star), 0);

    FindWord(Board().GetWordPositionAt(0).word);
    Wait(1);
    Shot("grid-no-collections");
    EXPECT_FALSE(CanTap("Collections"));
    EXPECT_FALSE(Bars().at(0)->TiledTextureImage().IsActiveAndEnabled());

    SolveBoard();
    WaitForPopup("ProgressionToRewardsPopup");
    EXPECT_EQ(Amount("Star"), 0);
}

TEST_F(GridTest, AHintMarksTheWordAndItsFirstLetterInOneColour) {
    Play(SmallBoard());
    // The task is held so that the trail can be pictured halfway; only then is the hint waited
    // for.
    const auto hint = GameManager::Instance()->HintWordPosition(Reef);
    Wait(0.6);
    Shot("grid-hint-trail");
    Finish(hint);
    Wait(0.4);
    Shot("grid-hint");
    const auto mark = Bars().at(0);
    // The bar covers just the R at (5, 4), the first letter of REEF, and not the whole word.
    EXPECT_THAT(CellsUnder(*mark), ElementsAre(Vector2Int(5, 4)));
    EXPECT_EQ(mark->BackgroundImage().GetColor(), List().TryGetWordPositionHint(Reef)->GetColor());
}

TEST_F(GridTest, TwentyWordsFitTheListAndSpecialOnesAreMaskedUntilFound) {
    // French is chosen for the score below, whose thousands are set off by a space.
    SetLanguage("fr");
    const auto board = CrowdedBoard();
    const WordPosition mystery = board->GetWordPositionAt(2);
    Play(board);
    EXPECT_FALSE(List().FontSizeIsTooTaller());
    EXPECT_GE(List().GetWordFromWordPosition(mystery)->FontSize(), 28);
    EXPECT_EQ(std::ranges::count(Listed(mystery), '?'), 3);
    EXPECT_THAT(Listed(board->GetWordPositionAt(1)), testing::HasSubstr("<sprite index=0>"));
    Shot("grid-crowded");

    for (const auto* word : {"SHRIMP", "MARLIN", "PEARL", "ANCHOR"}) FindWord(word);
    Grid().ShowScore(mystery, 1500);
    Wait(0.4);
    EXPECT_TRUE(Shows("1 500 pts"));
    Shot("grid-score");
    // The score goes away by itself, and only then is the list read.
    Wait(3);
    EXPECT_FALSE(Shows("pts"));
    EXPECT_EQ(Listed(mystery), "<s>SHRIMP</s>");
    // A star word keeps its star in front once found, and only the word itself is struck through.
    EXPECT_EQ(Listed(board->GetWordPositionAt(3)), "<sprite index=1><s>MARLIN</s>");
    // This drag crosses the spare cells at the top right, and the finger stays down for the
    // picture.
    driver.Down(At({6, 0}));
    driver.Move(At({9, 3}));
    Shot("grid-crowded-played");
}

TEST_F(GridTest, OneWordAtATimeKeepsItsLargeSizeWhereTheWholeListWouldNotFit) {
    const auto board = CrowdedBoard();
    // The mode is set on the finished board, before Play hands it to the game.
    board->SetMode(BoardMode::OneWordAtATime);
    Play(board);
    EXPECT_TRUE(Shows("0/20"));
    // Only the current word is listed, so a later one is nowhere on the screen, and the counter
    // stands for the rest.
    EXPECT_FALSE(Shows("ANCHOR"));
    EXPECT_EQ(List().GetWordFromWordPosition(Board().CurrentWordPosition())->FontSize(), List().onWordAtATimeFontSize);
    EXPECT_NE(Listed(board->GetWordPositionAt(2)), "SHRIMP");
    Shot("grid-one-word");
}

TEST_F(GridTest, ASkinAndAColourChosenDuringABoardShowAtOnce) {
    Play(SmallBoard());
    for (const auto* word : {"CORAL", "CRAB", "REEF"}) FindWord(word);
    Wait(2);

    CustomHighlighters& skins = GameSettings::CustomHighlightersSO();
    for (const HighlighterDatas& skin : skins.highlighterTexturesGroup) {
        EXPECT_TRUE(skin.icon.Exists() && skin.iconLocked.Exists() && skin.preview.Exists()) << skin.id;
        skins.SetCurrentHighlighter(skin.id);
        // Changing the skin must redraw the three bars and neither add nor lose one. All of them
        // then show the first texture of the new skin.
        EXPECT_EQ(Bars().size(), 3U);
        for (const auto& bar : Bars()) EXPECT_EQ(bar->TiledTextureImage().GetSprite(), skin.texturesDatas[0].texture);
        Shot("grid-" + skin.id);
    }

    CustomInterfaceColors& colors = GameSettings::CustomInterfaceColorsSO();
    const auto heading = List().categoryText->Owner().GetInParents<ImageWithCustomColor>()->Get<Engine::Image>();
    colors.SetCurrentColorId("color_green");
    EXPECT_EQ(heading->GetColor(), colors.GetColorFromInterfaceColorId("color_green"));
    // From here on the heading keeps the initial colour, whatever colour is chosen afterwards.
    GameManager::SetModeUi();
    colors.SetCurrentColorId("color_red");
    EXPECT_EQ(heading->GetColor(), colors.InitialInterfaceColorGroup().color);
}

TEST_F(GridTest, LooksCycleAndASkinWithoutAnyBorrowsThoseOfTheInitialOne) {
    // A set of its own, apart from the game's, so that the number and order of the looks are
    // known.
    CustomHighlighters skins;
    skins.initialHighlighterId = "first";
    skins.highlighterTexturesGroup = {{.id = "first", .texturesDatas = {{}, {}, {}}},
                                      {.id = "bare", .texturesDatas = {}}};
    // The looks are compared by address, which holds because the list is not changed after this
    // line.
    const HighlighterTextureDatas* looks = skins.highlighterTexturesGroup[0].texturesDatas.data();

    skins.SetCurrentHighlighter("first");
    // Choosing a skin makes look 0 the current one, so the first call for the next gives 1, then
    // 2, and then wraps around to 0.
    for (const int index : {1, 2, 0}) EXPECT_EQ(skins.GetNextTextureDatasFromCurrentHighlighter(), looks + index);

    // The turn goes on from look 0, where the loop above ended: the skin without looks gets 1 and
    // the unknown one 2, each with one line in the log.
    for (int index = 1; const std::string id : {"bare", "unknown"}) {
        UserDatas::SetCustomizationHighlighterId(id);
        EXPECT_EQ(skins.GetNextTextureDatasFromCurrentHighlighter(), looks + index++);
        EXPECT_EQ(log.Take("No textures found for ID " + id), 1);
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch
