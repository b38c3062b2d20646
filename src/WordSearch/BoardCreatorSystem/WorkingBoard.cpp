/*
 * Keeps the grid's undo log and measures the finished board. Each `BeginUndo` marks a position in
 * one shared list of changes, and `Undo` unwinds to the latest mark, so the two must come in
 * pairs, like nested brackets.
 */
#include "WordSearch/BoardCreatorSystem/WorkingBoard.h"

#include <algorithm>

#include "Common/Math/Vector2Tools.h"
#include "Engine/Core/Error.h"

namespace Vellamir::WordSearch {

Cell& WorkingBoard::CellAt(Engine::Vector2Int position) {
    if (position.x < 0 || position.y < 0 || position.x >= config.size.x || position.y >= config.size.y) {
        throw Engine::OutOfRangeError("The cell is outside the working board");
    }
    // Rows follow each other: at width 5, the position (2, 3) is cell 3 * 5 + 2 = 17.
    return cells[position.y * config.size.x + position.x];
}

void WorkingBoard::Undo() {
    const WordSearch::Undo* first = undos_.data() + frameStarts_.back();
    // Newest first, so a field that changed twice in the frame ends at its oldest value.
    for (const WordSearch::Undo* undo = undos_.data() + undos_.size(); undo != first;) {
        const auto [cell, direction, type, value] = *--undo;
        switch (type) {
            case UndoType::Letter: cell->letter = static_cast<char32_t>(value); break;
            case UndoType::CanPlaceWord: cell->canPlaceWord[direction] = value != 0; break;
            case UndoType::MaxWordLength: cell->maxWordLength[direction] = value; break;
            // Only empty slots are ever recorded, so 0 is the previous value.
            case UndoType::LetterReq: cell->letterReqs[direction][value] = 0; break;
        }
    }
    undos_.resize(frameStarts_.back());
    frameStarts_.pop_back();
}

void WorkingBoard::ClearUndos() {
    undos_.clear();
    frameStarts_.clear();
}

float WorkingBoard::FillRate() const {
    const auto nEmpty = std::ranges::count(cells, U'\0', &Cell::letter);
    return 1 - static_cast<float>(nEmpty) / static_cast<float>(cells.size());
}

int WorkingBoard::NbOverlap() const {
    struct Segment {
        Engine::Vector2 start, end;
    };
    std::vector<Segment> earlier;
    earlier.reserve(wordPositions.size());

    int count = 0;
    // Each word meets only those before it, so a pair counts once: three words that all cross give
    // 3.
    for (const WordPosition& position : wordPositions) {
        const Segment word{position.StartPosition(), position.EndPosition()};
        for (const Segment& other : earlier) {
            Engine::Vector2 crossing{};
            count +=
                Common::Vector2Tools::IntersectLineSegments2D(other.start, other.end, word.start, word.end, crossing);
        }
        earlier.push_back(word);
    }
    return count;
}

}  // namespace Vellamir::WordSearch
