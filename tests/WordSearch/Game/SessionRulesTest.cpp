/*
 * Tests what happens to a board before play, when blocks are topped up and a missing time limit is
 * filled in, and how a found word scores in Genius. The repairs change the board in place and
 * report to the log, so the tests compare both the board and the number of entries taken. The
 * score tests need no engine and use a plain suite.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "Engine/Scene/Resources.h"
#include "Support/EngineTest.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Game/BoardRepairs.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/GeniusScore.h"

namespace Vellamir::WordSearch {
namespace {

class BoardRepairsTest : public Testing::EngineTest {
protected:
    BoardRepairsTest() { Engine::Resources::AddAsset<GameSettings>("GameSettings"); }

    /// A word fills the first row; the forty cells below it start with `blocks` blocks.
    static BoardConfig Board(BoardCombinaisonMode mode, float ratio = 0, int blocks = 0) {
        BoardConfig::Builder builder({5, 9});
        for (int cell = 0; cell < 45; ++cell) {
            builder.SetCharAt(cell % 5, cell / 5, cell >= 5 && cell < 5 + blocks ? U'-' : U'A');
        }
        const std::vector<WordPosition> words{{.word = "AAAAA", .direction = WordDirection::Right}};
        BoardConfig board = *builder.SetID("Level 17").AddWordPositions(words).Build();
        board.SetCombinaisonMode(mode);
        board.SetBlocksFillRatio(ratio);
        return board;
    }

    static std::u32string CellsOf(const BoardConfig& board) {
        std::u32string cells;
        for (int cell = 0; cell < 45; ++cell) cells += board.GetCharAt(cell % 5, cell / 5);
        return cells;
    }
};

TEST_F(BoardRepairsTest, BlocksAreToppedUpToTheRatioAndNeverCoverAWord) {
    const struct {
        float ratio;
        int before, after, reports;
    } cases[] = {{0.3F, 4, 12, 1}, {0.3F, 13, 13, 0}, {5, 4, 40, 1}, {0, 0, 12, 2}};

    // Only the 40 cells outside the word count: 0.3 of them is 12. A board that already has 13
    // keeps them, a ratio of 5 stops at all 40, and a ratio of 0 is replaced by one that also
    // gives 12, at the price of a second report.
    for (const auto& [ratio, before, after, reports] : cases) {
        BoardConfig board = Board(BoardCombinaisonMode::BlocksOnTheGrid, ratio, before);
        BoardConfig twin = board;
        BoardRepairs::TopUpBlocks(board);
        EXPECT_EQ(std::ranges::count(CellsOf(board), U'-'), after) << ratio;
        EXPECT_TRUE(CellsOf(board).starts_with(U"AAAAA"));
        EXPECT_EQ(log.Take("block"), reports) << ratio;

        // The twin was copied before the repair, so equal cells show that the same board gets its
        // blocks in the same places each time.
        BoardRepairs::TopUpBlocks(twin);
        EXPECT_TRUE(CellsOf(twin) == CellsOf(board));
        // Empties the log of the twin's reports, which would otherwise be counted in the next
        // case.
        log.Take("block");
    }
}

TEST_F(BoardRepairsTest, OnlyATimedBoardWithoutALimitGetsTheFallback) {
    using enum BoardCombinaisonMode;
    const struct {
        BoardCombinaisonMode mode;
        float before, after;
    } cases[] = {{None, 0, 0},
                 {TimeLimitedGlobal, 90, 90},
                 {TimeLimitedGlobal, 0, GameSettings::GetTimeLimitedGlobalFallback(1)},
                 {TimeLimitedWord, 0, GameSettings::GetTimeLimitedWordFallback({5, 9})}};

    // The global fallback depends on the number of words, here 1, and the per-word one on the 5 by
    // 9 size. A report is expected only where the time changes.
    for (const auto& [mode, before, after] : cases) {
        BoardConfig board = Board(mode);
        board.SetTime(before);
        BoardRepairs::EnsureTimeLimit(board);
        EXPECT_EQ(board.Time(), after);
        EXPECT_EQ(log.Take("with time unspecified"), before == after ? 0 : 1);
    }
}

TEST(GeniusScoreTest, FallsWithTimeToTheBaseAndDoublesForSpecialWords) {
    const struct {
        WordType type;
        float timeRatio;
        int score;
    } cases[] = {{WordType::Normal, 0, 10000},  {WordType::Normal, 0.5F, 8794},
                 {WordType::Star, 0.5F, 16588}, {WordType::Normal, 1, 1000},
                 {WordType::Star, 1.01F, 1000}, {WordType::Normal, std::numeric_limits<float>::quiet_NaN(), 1000}};

    // Doubling applies to the part above the base of 1000: at 0.5 a normal word earns 1000 + 7794,
    // a star 1000 + 2 * 7794 = 16588. Past the limit nothing is left to double. NaN compares false
    // with everything, so it has its own case to pin it to the base.
    for (const auto& [type, timeRatio, score] : cases) {
        EXPECT_EQ(GeniusScore::ForWord({.word = "ÉCLAIR", .type = type}, timeRatio), score) << timeRatio;
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch
