/*
 * Walks a grid of six cells to check radius searches and path searches. The fixture owns the cells
 * in a map and links them by plain pointers, and helpers turn results into strings of cell names.
 * The order of the neighbours decides the order of the results, so changing the links changes the
 * expected strings.
 */
#include <map>

#include "Common/System/CellsPath.h"
#include "Common/System/PathFindingTools.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using testing::ElementsAre;
using Testing::ThrowsWith;

struct Cell final : ICell<Cell> {
    std::vector<Cell*> Neighbours() const override { return neighbours; }
    std::string ToString() const { return {name}; }

    char name = 0;
    std::vector<Cell*> neighbours;
};

/// a b c
/// d e f
class PathFindingTest : public testing::Test {
protected:
    PathFindingTest() {
        // The first letter is the cell and the rest are its neighbours in order: "abd" links a to
        // b and d.
        for (const std::string links : {"abd", "bace", "cbf", "dae", "ebdf", "fce"}) {
            cells[links[0]].name = links[0];
            cells[links[0]].neighbours = Cells(links.substr(1));
        }
    }

    std::vector<Cell*> Cells(std::string_view names) {
        std::vector<Cell*> named;
        // Indexing creates a cell that has not been set up yet. A std::map does not move its
        // elements, so pointers to them stay valid as more are added.
        for (const char name : names) named.push_back(&cells[name]);
        return named;
    }

    static std::string Names(const auto& path) {
        std::string names;
        for (const Cell* cell : path) names += cell->name;
        return names;
    }

    std::vector<std::string> Paths(std::string_view available, char from, char to) {
        std::vector<std::string> paths;
        for (const auto& path :
             CellsPath<Cell>::GetSeveralCellsPathesFromCellToCell(Cells(available), &cells[from], &cells[to])) {
            paths.push_back(Names(path));
        }
        return paths;
    }

    std::map<char, Cell> cells;
};

TEST_F(PathFindingTest, ARadiusCountsTheCellItselfAndWalksEachRingBackwards) {
    using namespace PathFindingTools;
    EXPECT_EQ(Names(GetAllNeighboursInRadiusFromCell(1, &cells['a'])), "a");
    // Radius 2 adds b and d. The next ring starts from d, which adds e, and then b, which adds c.
    EXPECT_EQ(Names(GetAllNeighboursInRadiusFromCell(3, &cells['a'])), "abdec");
    // The second a changes nothing, and the starting cells are left out. c comes first and gives b
    // and f, then a adds d.
    EXPECT_EQ(Names(GetAllNeighboursInRadiusFromMultipleCells(2, Cells("aac"), false)), "bfd");
    EXPECT_THROW(GetAllNeighboursInRadiusFromCell(0, &cells['a']), Engine::OutOfRangeError);
}

TEST_F(PathFindingTest, FindsShortestPathsThatShareOnlyTheirEnds) {
    // Once abc has used b, the second path has to go round through d, e and f.
    EXPECT_THAT(Paths("abcdef", 'a', 'c'), ElementsAre("abc", "adefc"));
    EXPECT_THAT(Paths("abde", 'a', 'e'), ElementsAre("abe", "ade"));
    EXPECT_THAT(Paths("abde", 'a', 'b'), ElementsAre("ab"));
    EXPECT_THAT(Paths("abde", 'a', 'a'), ElementsAre("a"));
    // c is available, but its neighbours b and f are not.
    EXPECT_THAT([&] { Paths("adc", 'a', 'c'); }, ThrowsWith("Path not found"));
    EXPECT_THAT([&] { Paths("ab", 'a', 'f'); }, ThrowsWith("ending cell (to) f"));
}

}  // namespace
}  // namespace Vellamir::Common
