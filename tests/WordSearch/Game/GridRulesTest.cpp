/*
 * Pins the pure rules of the grid and of masked words: snapping a drag to a straight line, finding
 * the cell under a point, and hiding letters. No engine fixture is needed. Small tables cover the
 * edge cases, while one sweep tries each pair of cells on a 5 by 9 grid.
 */
#include <set>

#include <gmock/gmock.h>

#include "WordSearch/Game/Grid/GridGeometry.h"
#include "WordSearch/Game/WordList/WordMask.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Vector2Int;

TEST(GridRulesTest, ADragSnapsToTheNearestOfTheEightDirections) {
    const struct {
        Vector2Int pointed;
        Vector2Int end;
    } cases[] = {
        {{2, 2}, {2, 2}}, {{7, 3}, {7, 2}}, {{5, 3}, {5, 2}}, {{4, 3}, {3, 3}}, {{3, 4}, {4, 4}},
        {{3, 5}, {2, 5}}, {{4, 0}, {4, 0}}, {{0, 1}, {1, 1}}, {{0, 5}, {0, 4}}, {{7, 9}, {7, 7}},
    };
    // From {2, 2}, {5, 3} lies about 18 degrees off the row and snaps to it; {4, 3} lies about 27
    // degrees off, past the halfway 22.5, and takes the diagonal. {7, 9} stops at {7, 7} because
    // column 7 is the last of eight.
    for (const auto& [pointed, end] : cases) {
        EXPECT_EQ(GridGeometry::Snap({8, 10}, {2, 2}, pointed), end) << pointed.x << ", " << pointed.y;
    }
}

TEST(GridRulesTest, EverySnappedSelectionIsStraightAndInsideTheGrid) {
    constexpr Vector2Int Size{5, 9};
    for (int from = 0; from < Size.x * Size.y; ++from) {
        for (int to = 0; to < Size.x * Size.y; ++to) {
            const Vector2Int start{from % Size.x, from / Size.x};
            const Vector2Int end = GridGeometry::Snap(Size, start, {to % Size.x, to / Size.x});
            ASSERT_TRUE(GridGeometry::Contains(Size, end)) << from << " to " << to;
            ASSERT_EQ(GridGeometry::Segment(start, end).back(), end) << from << " to " << to;
        }
    }
}

TEST(GridRulesTest, APointGivesItsCellOrTheNearestOnTheBorder) {
    const struct {
        Engine::Vector2 point;
        Vector2Int cell;
    } cases[] = {{{-199, 149}, {0, 0}}, {{1, -51}, {2, 2}},    {{-1, 49}, {1, 1}},
                 {{-900, 900}, {0, 0}}, {{200, -150}, {3, 2}}, {{1e30F, 0}, {3, 1}}};
    // Cells are 100 by 100, and rows count downwards while y grows upwards: {1, -51} is 201 from
    // the left and 201 from the top, hence {2, 2}. 1e30 does not fit an int, so it must be clamped
    // before any conversion.
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(GridGeometry::CellAt({{-200, -150}, {200, 150}}, {4, 3}, point), cell) << point.x << ", " << point.y;
    }
}

TEST(GridRulesTest, AMaskSparesTheFirstLetterAndWhenSingleTheLast) {
    const struct {
        std::string word;
        int nSpecialLetters;
        std::set<std::string> texts;
    } cases[] = {
        {"OX", 3, {"OX"}},
        {"CAT", 5, {"C??"}},
        {"NIÑOS", 0, {"N?ÑOS", "NI?OS", "NIÑ?S"}},
        {"PEAR", 1, {"P??R", "P?A?", "PE??"}},
    };
    Engine::Random random(1);
    for (const auto& [word, nSpecialLetters, texts] : cases) {
        std::set<std::string> seen;
        // A hundred draws from a fixed seed collect the possible masks, and comparing sets fails
        // on a missing mask as well as on an unexpected one. PEAR with 1 hides two letters; NIÑOS
        // with 0 hides one, and then its last letter stays visible too.
        for (int draw = 0; draw < 100; ++draw) seen.insert(MaskWord(word, nSpecialLetters, "?", random));
        EXPECT_EQ(seen, texts);
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch
