/*
 * Exercises the parts beneath a finished board: listing the legal starts of a word, placing and
 * undoing, the backtracking search, the score and the trie. The fixture holds one working board
 * and one random source, which its helpers share, so MakeBoard has to come before any of them. The
 * list of placed words is kept beside the cells, and the tests have to keep the two in step. The
 * main test compares the offered starts with a slow check that looks only at that list.
 */
#include <map>
#include <set>
#include <tuple>

#include "Engine/Text/Unicode.h"
#include "WordSearch/BoardCreatorSystem/BoardEvaluatorSO.h"
#include "WordSearch/BoardCreatorSystem/BoardPlacement.h"
#include "WordSearch/BoardCreatorSystem/TrieNode.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch::BoardGenerator {
namespace {

using namespace std::chrono_literals;
using enum WordDirection;
using Start = std::tuple<int, int, WordDirection>;

class BoardPlacementTest : public Testing::GameDataTest {
protected:
    // The size has to be set before the board is initialised from it. Calling this again starts
    // over with an empty board, as the search test does.
    void MakeBoard(Vector2Short size) {
        board.config.size = size;
        InitWorkingBoard(board);
    }

    // BeginUndo opens a new step, so a single Undo takes back exactly this word's cells. The entry
    // in wordPositions is added by hand, and whoever undoes the word has to pop it.
    void Place(const WordPosition& position) {
        board.BeginUndo();
        PlaceWord(board, Engine::Unicode::Decode(position.word), board.CellAt(position.startPosition),
                  position.direction);
        board.wordPositions.push_back(position);
    }

    // Drains the sequence, which hands out the starts one at a time in random order. Callers use
    // the result either as a set of legal starts or, by its front, as one random draw.
    std::vector<Start> StartsOf(std::u32string_view word) {
        std::vector<Start> starts;
        WordStarts sequence = GetAllPossibleWordStarts(board, {&word, 1}, 0, random);
        while (const auto start = sequence.Next()) {
            starts.emplace_back(start->cell->position.x, start->cell->position.y, start->wordDirection);
        }
        return starts;
    }

    /// From the list of words alone: it stays inside, agrees where it crosses, and shares no cell along a line.
    bool FitsByTheRules(const WordPosition& word) const {
        if (!word.FitsIn(board.config.size)) return false;
        for (const WordPosition& other : board.wordPositions) {
            const bool isParallel = static_cast<int>(word.direction) % 4 == static_cast<int>(other.direction) % 4;
            for (int i = 0; i < word.Length(); ++i) {
                for (int j = 0; j < other.Length(); ++j) {
                    if (word.PositionAt(i) != other.PositionAt(j)) continue;
                    // The indexes count bytes, so this check holds only for words in plain ASCII,
                    // such as the A and B words used here.
                    if (isParallel || word.word[i] != other.word[j]) return false;
                }
            }
        }
        return true;
    }

    WorkingBoard board{{}};
    Engine::Random random{7};
};

TEST_F(BoardPlacementTest, TheStartsOfferedAreExactlyThoseTheRulesAllowThroughPlacingAndUndoing) {
    MakeBoard({6, 5});
    // A random walk: each step compares the starts for a new word, then places it, undoes the
    // latest one or clears the board. Words of 2 to 5 letters out of just A and B cross often.
    for (int step = 0; step < 150; ++step) {
        std::string word(random.Range(2, 6), ' ');
        for (char& letter : word) letter = "AB"[random.Range(0, 2)];

        // A multiset, so a start offered twice fails as surely as a missing one.
        std::multiset<Start> allowed;
        for (const Cell& cell : board.cells) {
            for (const WordDirection direction : allDirections) {
                if (!FitsByTheRules({word, Vector2Short(cell.position), direction})) continue;
                allowed.emplace(cell.position.x, cell.position.y, direction);
            }
        }
        const std::vector<Start> offered = StartsOf(Engine::Unicode::Decode(word));
        ASSERT_EQ(std::multiset(offered.begin(), offered.end()), allowed) << word << "\n" << PrintCells(board);

        if (step % 50 == 49) {
            // Reached at steps 49, 99 and 149. The reset has to empty wordPositions as well, or
            // the next comparison would still count the old words.
            ResetWorkingBoard(board);
        } else if (!board.wordPositions.empty() && (offered.empty() || random.Range(0, 3) == 0)) {
            board.Undo();
            board.wordPositions.pop_back();
        } else {
            // There is a start to take here: if none was offered, the board had no words, and a
            // word of up to 5 letters always fits on an empty 6 by 5 grid.
            const auto [x, y, direction] = offered.front();
            Place({word, Vector2Short(Engine::Vector2Int(x, y)), direction});
        }
    }
}

TEST_F(BoardPlacementTest, EveryDirectionIsEquallyLikelyAndThenEveryCell) {
    // On 3 by 3, a word of three letters has three starts along each axis and one along each diagonal.
    MakeBoard({3, 3});
    std::map<Start, int> firsts;
    for (int draw = 0; draw < 9600; ++draw) ++firsts[StartsOf(U"CAT").front()];
    ASSERT_EQ(firsts.size(), 16U);
    // Each of the 8 directions gets 9600 / 8 = 1200 draws. A diagonal spends them on its one
    // start, an axis on three, 400 each. The tolerances are about four standard deviations.
    for (const auto& [start, count] : firsts) {
        const bool isDiagonal = static_cast<int>(std::get<2>(start)) % 2 == 1;
        EXPECT_NEAR(count, isDiagonal ? 1200 : 400, isDiagonal ? 130 : 80);
    }
}

TEST_F(BoardPlacementTest, TheDumpsShowLettersAndRequirementsUntilUndone) {
    MakeBoard({3, 3});
    Place({"CAT", {0, 0}, Right});
    EXPECT_EQ(PrintCells(board), "CAT\n___\n___\n");
    EXPECT_THAT(PrintLetterReqs(board), testing::HasSubstr("2,0 0 C 2\n"));
    board.Undo();
    // The dumps are joined, so a leftover letter requirement would fail this even if the grid were
    // blank again.
    EXPECT_EQ(PrintCells(board) + PrintLetterReqs(board), "___\n___\n___\n");
}

TEST_F(BoardPlacementTest, ASearchBacktracksUntilItsTimeIsUpAndThenKeepsWhatItHas) {
    // The words share no letter and need 12 cells where there are 9, so all four can never fit.
    const std::u32string_view words[] = {U"AAA", U"BBB", U"CCC", U"DDD"};
    // The tick sets how fast the budget goes: 3 s holds 3,000,000 ticks of 1 us but only 30 of 100
    // ms.
    const auto search = [&](Engine::Seconds tick, Engine::Seconds budget) {
        MakeBoard({3, 3});
        Engine::WorkClock time(tick);
        SearchTimer timer(time, budget);
        timer.BeginAttempt();
        return PlaceNextWord(board, words, 0, timer, random);
    };

    // With time to spare, the search tries every arrangement, reports failure and leaves the board
    // as it found it.
    EXPECT_FALSE(search(1us, 3s));
    EXPECT_EQ(PrintCells(board), "___\n___\n___\n");

    // When time runs out midway the result is true and the words placed so far stay. The first
    // word searched for ends up last in the list.
    EXPECT_TRUE(search(100ms, 3s));
    ASSERT_THAT(board.wordPositions.size(), testing::AllOf(testing::Ge(1U), testing::Le(3U)));
    EXPECT_EQ(board.wordPositions.back().word, "AAA");

    MakeBoard({3, 3});
    Engine::WorkClock time(1s);
    // Uses up the clock before the timer is made. The search then returns true with nothing
    // placed, so true alone does not promise a word.
    time.IsSpent(1s);
    SearchTimer spent(time, 1s);
    EXPECT_TRUE(PlaceNextWord(board, words, 0, spent, random));
    EXPECT_TRUE(board.wordPositions.empty());
}

TEST_F(BoardPlacementTest, TheScoreWeighsItsFiveMeasures) {
    MakeBoard({4, 4});
    board.config.words_en = {"1", "2", "3", "4", "5", "6"};
    const ScoringRules rules;
    EXPECT_THAT(rules.Evaluate(board.config, board).ToString(), testing::StartsWith("score=0, nbWordsScore=0, "));

    // The diagonals cross between cells.
    Place({"AB", {0, 0}, DownRight});
    Place({"CD", {0, 1}, UpRight});
    Place({"EFGH", {0, 2}, Right});
    Place({"IJKL", {3, 3}, Left});
    Place({"MN", {3, 0}, Down});
    const BoardScore score = rules.Evaluate(board.config, board);
    // AB and CD share no cell, yet their crossing counts as an overlap.
    EXPECT_EQ(score.nbOverlap, 1);
    EXPECT_NEAR(score.nbWordsScore, 25, 1e-3);
    EXPECT_NEAR(score.fillRateScore, 9.657, 1e-3);  // 14/16 of 0.9 is 8/9 of the way up the bump
    EXPECT_NEAR(score.overlapScore, 20, 1e-3);
    EXPECT_NEAR(score.directionVarianceScore, 19.333, 1e-3);
    EXPECT_FLOAT_EQ(score.unnaturalDirectionRate, 0.2F);
    EXPECT_EQ(score.unnaturalDirectionRateScore, 0);
    // The parts add up to 25 + 9.657 + 20 + 19.333 + 0 = 73.99, and the score is a hundredth of
    // that.
    EXPECT_NEAR(score.score, 0.7399, 1e-4);
}

TEST(TrieNodeTest, MatchesTheSequencesThatBeginWithAStoredOne) {
    using Words = std::vector<std::u32string_view>;
    TrieNode trie;
    // Storing an empty sequence must not make everything match, which the {B} and {} cases below
    // confirm.
    trie.Insert(Words{});
    trie.Insert(Words{U"A", U"B"});

    // Each case gives the sequence, whether a stored one begins it, and how many words could be
    // followed. A then C follows one word and stops, without a match.
    const std::tuple<Words, bool, std::size_t> cases[] = {
        {{U"A", U"B", U"C"}, true, 2}, {{U"A", U"B"}, true, 2}, {{U"A"}, false, 1},
        {{U"A", U"C"}, false, 1},      {{U"B"}, false, 0},      {{}, false, 0}};
    for (const auto& [words, matches, walked] : cases) {
        EXPECT_EQ(trie.IsPrefixMatch(words), matches);
        EXPECT_EQ(trie.GetMatch(words).size(), walked);
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch::BoardGenerator
