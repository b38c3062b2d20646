/*
 * Prepares the grid, places words on it by a depth-first search and turns it into a board.
 * `InitWorkingBoard` computes what depends on the size alone, and `ResetWorkingBoard` restores the
 * empty state between attempts. For each word `PlaceNextWord` asks `WordStarts` for random starts
 * that fit, places the word, recurses, and undoes it if the rest cannot follow. `PlaceWord`
 * updates the limits and letter requirements in the cells, which the next word's starts are tested
 * against.
 */
#include "WordSearch/BoardCreatorSystem/BoardPlacement.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::WordSearch::BoardGenerator {
namespace {

// Counts the cell itself: at coordinate 3 of 10 a positive step leaves 7 cells and a negative one
// 4. An axis that does not move returns the maximum, so the `min` in `InitWorkingBoard` ignores
// it.
int CellsToBorder(int coordinate, int step, int size) {
    if (step == 0) return std::numeric_limits<int>::max();
    return step > 0 ? size - coordinate : coordinate + 1;
}

/// Gives each line of the grid, in each direction, a run of slots, and each of its cells the rest of that run.
void ShareOutLetterReqs(WorkingBoard& board) {
    // In each direction a cell lies on exactly one line, so one slot per cell and direction is
    // enough. Sized before `data()` is taken, as growth could move the slots.
    board.letterReqSlots.resize(board.cells.size() * N_DIRECTION);
    char32_t* slot = board.letterReqSlots.data();
    for (int direction = 0; direction < N_DIRECTION; ++direction) {
        for (Cell& first : board.cells) {
            // A cell with a neighbour behind it is not the first of its line and gets its slot
            // from the walk that starts there.
            if (first.canPlaceWordBoundaries[GetOppositeDirection(direction)]) continue;
            for (int distance = 0; distance < first.cellsToBorder[direction]; ++distance) {
                (&first + distance * board.strides[direction])->letterReqs[direction] = slot++;
            }
        }
    }
}

/// One step of a shuffle: takes a random item out of the first `count`.
template <class Item>
Item Draw(Item* items, int& count, Engine::Random& random) {
    // The last item in use fills the gap: drawing B from A, B, C, D leaves A, D, C and a count of
    // 3. `count` must be above 0.
    Item& drawn = items[random.Range(0, count)];
    return std::exchange(drawn, items[--count]);
}

}  // namespace

void InitWorkingBoard(WorkingBoard& board) {
    const Engine::Vector2Int size = board.config.size;
    // The lists of usable cells point into this array, so they are rebuilt below.
    board.cells.assign(static_cast<std::size_t>(size.x) * size.y, {});
    board.startsPerWord.clear();

    for (int direction = 0; direction < N_DIRECTION; ++direction) {
        const Engine::Vector2Int step = BoardConfig::WordDirectionToIncrement(static_cast<WordDirection>(direction));
        // With 10 columns a step of (1, 1) is 11 cells in the array and (-1, 1) is 9.
        board.strides[direction] = step.y * size.x + step.x;
        std::vector<Cell*>& usable = board.usableCellsPerDirection[direction];
        usable.clear();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                Cell& cell = board.CellAt({x, y});
                const int room = std::min(CellsToBorder(x, step.x, size.x), CellsToBorder(y, step.y, size.y));
                cell.position = {x, y};
                cell.cellsToBorder[direction] = room;
                cell.canPlaceWordBoundaries[direction] = room > 1;
                if (room > 1) usable.push_back(&cell);
            }
        }
        // Roomiest first, so `CollectFittingCells` can stop at the first cell that is too near the
        // border.
        std::ranges::stable_sort(usable, std::greater(), [=](Cell* cell) { return cell->cellsToBorder[direction]; });
    }
    // In this order: the slots are dealt from the borders found above, and the reset writes
    // through the pointers to them.
    ShareOutLetterReqs(board);
    ResetWorkingBoard(board);
}

void ResetWorkingBoard(WorkingBoard& board) {
    board.wordPositions.clear();
    board.ClearUndos();
    for (Cell& cell : board.cells) {
        cell.letter = BoardConfig::BLANK_CHAR;
        for (int direction = 0; direction < N_DIRECTION; ++direction) {
            cell.canPlaceWord[direction] = cell.canPlaceWordBoundaries[direction];
            cell.maxWordLength[direction] = cell.cellsToBorder[direction];
            // Index 0 is the cell's own slot, so clearing it in each cell clears them all.
            cell.letterReqs[direction][0] = 0;
        }
    }
}

// Needs a non-empty word that stays inside the grid, since the last cell is used after the loop
// and the steps are unchecked.
void PlaceWord(WorkingBoard& board, std::u32string_view word, Cell& startCell, WordDirection wordDirection) {
    const int forward = static_cast<int>(wordDirection);
    const int backward = GetOppositeDirection(forward);
    Cell* cell = nullptr;
    for (const char32_t letter : word) {
        cell = cell ? cell + board.strides[forward] : &startCell;
        board.SetLetter(*cell, letter);
        // No later word along this line may start on these cells; words across it may, if they
        // share the letter.
        board.SetCanPlaceWord(*cell, forward, false);
        board.SetCanPlaceWord(*cell, backward, false);
        for (int across = 0; across < N_DIRECTION; ++across) {
            if (across != forward && across != backward) SetLetterReqs(board, *cell, across, letter);
        }
    }
    // Cells before the start limit words that read forward, and cells past the end those that read
    // backward.
    SetNewMaxLengths(board, startCell, backward, forward);
    SetNewMaxLengths(board, *cell, forward, backward);
    ++board.nPlacement;
}

void SetLetterReqs(WorkingBoard& board, Cell& cell, int direction, char32_t letter) {
    // Every cell beyond this one sees the same slot, at the index of its own distance.
    board.AddLetterReq(cell, GetOppositeDirection(direction), {0, letter});
}

void SetNewMaxLengths(WorkingBoard& board, Cell& startCell, int moveDirection, int setDirection) {
    for (int distance = 1; distance < startCell.cellsToBorder[moveDirection]; ++distance) {
        Cell& cell = *(&startCell + distance * board.strides[moveDirection]);
        // A lower limit comes from a nearer word, which already bounds the cells beyond it too.
        if (cell.maxWordLength[setDirection] < distance) return;
        // At 3 steps from `startCell` there is room for 3 letters, the cell's own included, before
        // the placed word is reached.
        board.SetMaxWordLength(cell, setDirection, distance);
    }
}

WordStarts::WordStarts(WorkingBoard& board, std::u32string_view word, Cell** scratch, Engine::Random& random)
    : board_(board), word_(word), random_(random), cells_(scratch) {}

// Gathers the cells of one direction at a time, when the previous ones are used up. They fit the
// board as it was then, so the caller undoes a placement before asking again.
std::optional<WordStart> WordStarts::Next() {
    while (nCellLeft_ == 0) {
        if (nDirectionLeft_ == 0) return std::nullopt;
        direction_ = Draw(directions_.data(), nDirectionLeft_, random_);
        CollectFittingCells(static_cast<int>(direction_));
    }
    return WordStart{Draw(cells_, nCellLeft_, random_), direction_};
}

void WordStarts::CollectFittingCells(int direction) {
    const char32_t* word = word_.data();
    const int length = static_cast<int>(word_.size());

    // Whether a cell passes a test is too unpredictable to branch on, so each round rewrites the list in place and only
    // moves on past those that do.
    Cell** end = cells_;
    for (Cell* cell : board_.usableCellsPerDirection[direction]) {
        if (cell->cellsToBorder[direction] < length) break;
        *end = cell;
        // Adds 0 or 1, so a cell that fails is overwritten by the next.
        end += int{cell->canPlaceWord[direction]} & int{cell->maxWordLength[direction] >= length};
    }
    for (int index = 0; index < length && end != cells_; ++index) {
        const char32_t letter = word[index];
        Cell** const last = end;
        end = cells_;
        for (Cell** next = cells_; next != last; ++next) {
            // What the cell `index` steps ahead must hold: for CAT, an A one step ahead passes and
            // an O fails, while 0 leaves it free.
            const char32_t required = (*next)->letterReqs[direction][index];
            *end = *next;
            end += int{required == 0} | int{required == letter};
        }
    }
    nCellLeft_ = static_cast<int>(end - cells_);
}

// Each word index has its own buffer, because an outer word still draws from its list while the
// inner words fill theirs.
WordStarts GetAllPossibleWordStarts(WorkingBoard& board, Pick words, std::size_t wordIndex, Engine::Random& random) {
    while (board.startsPerWord.size() < words.size()) board.startsPerWord.emplace_back(board.cells.size());
    return {board, words[wordIndex], board.startsPerWord[wordIndex].data(), random};
}

// True means the board is kept as it stands, even when time ran out; false asks the caller to move
// its own word.
bool PlaceNextWord(WorkingBoard& board, Pick words, std::size_t wordIndex, SearchTimer& timer, Engine::Random& random) {
    if (wordIndex == words.size() || !timer.MayPlaceWord()) return true;

    const std::u32string_view word = words[wordIndex];
    WordStarts starts = GetAllPossibleWordStarts(board, words, wordIndex, random);
    while (const std::optional<WordStart> start = starts.Next()) {
        board.BeginUndo();
        PlaceWord(board, word, *start->cell, start->wordDirection);
        if (PlaceNextWord(board, words, wordIndex + 1, timer, random)) {
            // Recorded on the way back, so an undone word is never listed, and A, B, C are
            // recorded as C, B, A.
            board.wordPositions.push_back(
                {Engine::Unicode::Encode(word), Vector2Short(start->cell->position), start->wordDirection});
            return true;
        }
        board.Undo();
    }
    // No start worked. Without backtracking this word and those after it are dropped, and the
    // words before it stay.
    return !timer.MayBacktrack();
}

// Random letters go into the builder alone, so the working board keeps its blanks.
BoardConfig::Builder CreateBoard(const WorkingBoard& board, Engine::Random& random) {
    const JSONBoardConfig& recipe = board.config;
    BoardConfig::Builder builder(recipe.size);
    for (const Cell& cell : board.cells) builder.SetCharAt(cell.position.x, cell.position.y, cell.letter);
    FillBlankSpaces(builder, random);
    builder.AddWordPositions(board.wordPositions)
        .SetID(recipe.id)
        .SetConfigurationName(recipe.configurationName)
        .SetTitle(recipe.title)
        .SetSubtitle(recipe.Subtitle())
        .SetDifficulty(recipe.difficulty)
        .SetReward(recipe.rewardID)
        .SetRewardProgressionType(recipe.rewardProgressionType);
    return builder;
}

void FillBlankSpaces(BoardConfig::Builder& builder, Engine::Random& random) {
    for (int y = 0; y < builder.Size().y; ++y) {
        for (int x = 0; x < builder.Size().x; ++x) {
            if (builder.GetCharAt(x, y) != BoardConfig::BLANK_CHAR) continue;
            builder.SetCharAt(x, y, randomCharacters[random.Range(0, static_cast<int>(randomCharacters.size()))]);
        }
    }
}

std::string PrintCells(const WorkingBoard& board) {
    std::string text;
    for (const Cell& cell : board.cells) {
        text += cell.letter == BoardConfig::BLANK_CHAR ? "_" : Engine::Unicode::Encode(cell.letter);
        // The cells are stored row by row, so the last column ends a line.
        if (cell.position.x == board.config.size.x - 1) text += '\n';
    }
    Engine::EngineLog::Info(text);
    return text;
}

std::string PrintLetterReqs(const WorkingBoard& board) {
    std::string text;
    for (const Cell& cell : board.cells) {
        for (int direction = 0; direction < N_DIRECTION; ++direction) {
            // Starts at 1, since index 0 is the requirement on the cell itself.
            for (int count = 1; count < cell.cellsToBorder[direction]; ++count) {
                const char32_t letter = cell.letterReqs[direction][count];
                if (letter == 0) continue;
                text += fmt::format("{},{} {} {} {}\n", cell.position.y, cell.position.x, direction,
                                    Engine::Unicode::Encode(letter), count);
            }
        }
    }
    Engine::EngineLog::Info(text);
    return text;
}

}  // namespace Vellamir::WordSearch::BoardGenerator
