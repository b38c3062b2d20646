#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Math/Math.h"
#include "WordSearch/Datas/JSONBoardConfig.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::WordSearch {

/// The real directions. Inside the generator a direction is the number of its `WordDirection`.
inline constexpr int N_DIRECTION = 8;

/// A word must have `letter` at the index `count`, unless it is too short to get there.
struct LetterReq {
    int count = 0;
    char32_t letter = 0;
};

/// A cell of the working board. It knows, per direction, all that a word starting here must satisfy, so testing a start
/// never walks the grid.
struct Cell {
    Engine::Vector2Int position{};
    /// 0 while empty.
    char32_t letter = 0;
    bool canPlaceWord[N_DIRECTION]{};
    int maxWordLength[N_DIRECTION]{};
    /// A slot per cell up to the border: the letter that the word must have at that index, or 0. The cells of a line
    /// share their slots, each starting one further along, so one write tells them all.
    char32_t* letterReqs[N_DIRECTION]{};

    /// These never change: whether there is a neighbour, and the number of cells to the border, this one included.
    bool canPlaceWordBoundaries[N_DIRECTION]{};
    int cellsToBorder[N_DIRECTION]{};
};

enum class UndoType { Letter = 0, CanPlaceWord = 1, MaxWordLength = 2, LetterReq = 3 };

/// One change to a cell.
struct Undo {
    Cell* cell = nullptr;
    int direction = 0;
    UndoType type = UndoType::Letter;
    /// The previous value; of a letter requirement, its index.
    int value = 0;
};

/// The grid on which one attempt places its words. `BoardGenerator::InitWorkingBoard` makes its cells.
class WorkingBoard {
public:
    explicit WorkingBoard(JSONBoardConfig recipe) : config(std::move(recipe)) {}
    WorkingBoard(const WorkingBoard&) = delete;
    WorkingBoard& operator=(const WorkingBoard&) = delete;

    JSONBoardConfig config;
    /// Row after row.
    std::vector<Cell> cells;
    /// The slots of all the cells' `letterReqs`.
    std::vector<char32_t> letterReqSlots;
    /// From a cell to its neighbour, in `cells`.
    std::ptrdiff_t strides[N_DIRECTION]{};
    /// The cells that have a neighbour in that direction, those farthest from the border first.
    std::array<std::vector<Cell*>, N_DIRECTION> usableCellsPerDirection;
    /// The last one placed comes first.
    std::vector<WordPosition> wordPositions;
    /// Room for the starts that each word of a pick has yet to try.
    std::vector<std::vector<Cell*>> startsPerWord;
    /// Every word that was ever placed here, undone or not.
    std::int64_t nPlacement = 0;

    /// Throws `OutOfRangeError`.
    Cell& CellAt(Engine::Vector2Int position);

    // Each records what it changes. They are inline because the search calls them some ten times per letter.
    void SetLetter(Cell& cell, char32_t letter) { Set(cell, 0, UndoType::Letter, cell.letter, letter); }
    void SetCanPlaceWord(Cell& cell, int direction, bool value) {
        Set(cell, direction, UndoType::CanPlaceWord, cell.canPlaceWord[direction], value);
    }
    void SetMaxWordLength(Cell& cell, int direction, int value) {
        Set(cell, direction, UndoType::MaxWordLength, cell.maxWordLength[direction], value);
    }
    void AddLetterReq(Cell& cell, int direction, LetterReq letterReq) {
        char32_t& slot = cell.letterReqs[direction][letterReq.count];
        if (slot != 0) return;
        undos_.emplace_back(&cell, direction, UndoType::LetterReq, letterReq.count);
        slot = letterReq.letter;
    }

    void BeginUndo() { frameStarts_.push_back(undos_.size()); }
    /// Takes back every change since the last `BeginUndo` that is still open.
    void Undo();
    /// Forgets the recorded changes without taking them back.
    void ClearUndos();

    /// The share of the cells that hold a letter.
    float FillRate() const;
    /// The pairs of words that cross, at a letter or between cells.
    int NbOverlap() const;

private:
    template <class Value>
    void Set(Cell& cell, int direction, UndoType type, Value& field, Value value) {
        if (field == value) return;
        undos_.emplace_back(&cell, direction, type, static_cast<int>(field));
        field = value;
    }

    std::vector<WordSearch::Undo> undos_;
    std::vector<std::size_t> frameStarts_;
};

}  // namespace Vellamir::WordSearch
