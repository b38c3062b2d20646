/*
 * Checks how words lie on a board's character grid, and how a board behaves when it is built,
 * copied, read from JSON or addressed outside its range. Most board tests start from one small
 * builder whose single word fills the top row, so the second row shows what stays unused.
 * Coordinates are column first and row second, whereas the matrix of used letters is indexed by
 * row first. Bad input either throws or leaves a log entry, and the tests fix which of the two
 * happens.
 */
#include "Engine/Json/Json.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/RewardedBoardConfig.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Vector2Int;
using testing::ElementsAre;
using BoardConfigTest = Testing::GameDataTest;

BoardConfig::Builder SmallBoard() {
    BoardConfig::Builder builder({3, 2});
    // The cells are filled row by row: cell 4 is column 1 of row 1 and gets the dash. The U prefix
    // makes each code point one element, so Ñ takes a single cell.
    for (int cell = 0; cell < 6; ++cell) builder.SetCharAt(cell % 3, cell / 3, U"AÑOX-Z"[cell]);
    const WordPosition word{"AÑO", {0, 0}, WordDirection::Right, WordType::Secret, 2};
    return builder.AddWordPositions({&word, 1}).SetID("id").SetTitle("title").SetDifficulty(Difficulty::Hard);
}

TEST_F(BoardConfigTest, WordsRunInTheirDirectionACellPerCodePoint) {
    // The word has four bytes but three code points, so its end lies two steps from the start: (2,
    // 5) becomes (0, 3). Counting bytes would lead to (-1, 2).
    const WordPosition word{"AÑO", {2, 5}, WordDirection::UpLeft};
    EXPECT_EQ(word.EndPosition(), Vector2Int(0, 3));
    EXPECT_EQ(word.MinPosition(), Vector2Int(0, 3));
    EXPECT_EQ(word.MaxPosition(), Vector2Int(2, 5));

    // The numbers 0 to 7 are the eight real directions, and each must survive the way to an
    // increment and back. Random has no increment, and a zero increment has no direction, so both
    // conversions throw below.
    for (std::uint8_t number = 0; number < 8; ++number) {
        const WordDirection direction{number};
        EXPECT_EQ(BoardConfig::IncrementToWordDirection(BoardConfig::WordDirectionToIncrement(direction)), direction);
    }
    EXPECT_THAT([] { BoardConfig::WordDirectionToIncrement(WordDirection::Random); },
                FailsWith("Unhandled direction Random"));
    EXPECT_THAT([] { BoardConfig::IncrementToWordDirection({0, 0}); },
                FailsWith(R"(Unhandled increment {"x":0,"y":0})"));
}

TEST_F(BoardConfigTest, CoordinatesCheckTheirRangeAndTiesGoToTheFirst) {
    // 40000 is above 32767, the largest value of a signed 16-bit number, and must be refused
    // instead of wrapping to a negative one.
    EXPECT_THROW(Vector2Short(Vector2Int(40000, 0)), Engine::OutOfRangeError);
    // The first two vectors have length 2 and the last two length 5 (9 + 16 = 25), so both the
    // minimum and the maximum are ties that the earlier vector wins.
    const Vector2Short vectors[] = {{0, 2}, {2, 0}, {3, -4}, {5, 0}};
    EXPECT_EQ(Vector2Short::Min(vectors), vectors[0]);
    EXPECT_EQ(Vector2Short::Max(vectors), vectors[2]);
}

TEST_F(BoardConfigTest, ABuiltBoardIsACopyAndGuardsItsGrid) {
    auto builder = SmallBoard();
    const auto board = builder.Build();
    // Clearing the builder after the build shows that the board holds a grid of its own: the same
    // cell is now blank in the builder and still Ñ in the board.
    builder.Clear();
    EXPECT_EQ(builder.GetCharAt(1, 0), BoardConfig::BLANK_CHAR);
    EXPECT_EQ(board->GetCharAt(1, 0), U'Ñ');
    EXPECT_THAT(board->GetUsedLetterMatrix(), ElementsAre(ElementsAre(true, true, true), testing::Each(false)));

    EXPECT_THROW(board->GetCharAt(3, 0), Engine::OutOfRangeError);
    // Both coordinates are out of range here, yet the message names x, so x is checked first. The
    // next call has a valid x and gets as far as the check of y.
    EXPECT_THAT([&] { builder.SetCharAt(-1, 2, U'A'); }, FailsWith("(charGridSize.x - 1 = 2)"));
    EXPECT_THAT([&] { builder.SetCharAt(2, 2, U'A'); }, FailsWith("(charGridSize.y - 1 = 1)"));

    // Three letters downwards need rows 0 to 2, but the grid ends at row 1. The cells that exist
    // are still marked, and the letter beyond the edge is logged once without an exception.
    builder.WordPositions() = {{"ABC", {0, 0}, WordDirection::Down}};
    EXPECT_TRUE(builder.Build()->GetUsedLetterMatrix()[1][0]);
    EXPECT_EQ(log.Take("tmpY Out of matrix : 2, max Size = 2"), 1);
}

TEST_F(BoardConfigTest, SurvivesJsonAndRejectsBoardsThatCannotBePlayed) {
    const auto board = SmallBoard().Build();
    board->SetCombinaisonMode(BoardCombinaisonMode::TimeLimitedGlobal);
    board->SetTime(90);
    const std::string text = Engine::ToJson(*board);
    const auto read = Engine::FromJson<BoardConfig>(text);
    // Comparing the texts covers all the fields that are written. The getters below add proof that
    // the values also reach the board that was read.
    EXPECT_EQ(Engine::ToJson(read), text);
    EXPECT_EQ(read.Size(), Vector2Int(3, 2));
    EXPECT_EQ(read.GetCharAt(1, 1), U'-');
    EXPECT_EQ(read.Time(), 90);
    EXPECT_EQ(read.WordPositions(), board->WordPositions());

    // Each entry spoils one spot of a valid board. Starting at column 1, the three letters would
    // end at column 3, past the last column, 2. A direction of 258 would turn into a valid 2 if it
    // were cut to eight bits before the check.
    const std::pair<const char*, Engine::Json> damage[] = {{"/charGrid", Engine::Json::array()},
                                                           {"/charGrid/1", "XY"},
                                                           {"/wordPositions", Engine::Json::array()},
                                                           {"/wordPositions/0/word", ""},
                                                           {"/wordPositions/0/startPosition/x", 1},
                                                           {"/wordPositions/0/startPosition/y", -1},
                                                           {"/wordPositions/0/direction", 8},
                                                           {"/wordPositions/0/direction", 258},
                                                           {"/wordPositions/0/type", 5},
                                                           {"/mode", 4}};
    for (const auto& [path, value] : damage) {
        // A fresh copy for each case keeps the damage from adding up, so a rejection is due to the
        // one path named in the message.
        Engine::Json json = *board;
        json[Engine::Json::json_pointer(path)] = value;
        EXPECT_THROW(json.get<BoardConfig>(), Engine::JsonError) << path;
    }
}

TEST_F(BoardConfigTest, ATrackCountsFromThePreviousReward) {
    const RewardedBoardConfig underway{.currentIndex = 12, .startIndex = 10, .endIndex = 20};
    // Progress is counted from startIndex: 12 - 10 gives a To of 2, From is one step behind it at
    // 1, and Total is 20 - 10.
    EXPECT_EQ(std::tuple(underway.From(), underway.To(), underway.Total()), std::tuple(1, 2, 10));
    // At the very start, one step back would give -1; From stays at 0 instead.
    EXPECT_EQ((RewardedBoardConfig{.currentIndex = 10, .startIndex = 10}.From()), 0);
}

}  // namespace
}  // namespace Vellamir::WordSearch
