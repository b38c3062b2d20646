#include "WordSearch/BoardCreatorSystem/BoardPlacement.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::WordSearch::BoardGenerator {
namespace {

int CellsToBorder(int coordinate, int step, int size) {
    if (step == 0) return std::numeric_limits<int>::max();
    return step > 0 ? size - coordinate : coordinate + 1;
}

bool MeetsLetterReqs(const Cell& cell, int direction, const char32_t* word, int length) {
    for (const LetterReq& req : cell.letterReqs[direction]) {
        if (req.count < length && word[req.count] != req.letter) return false;
    }
    return true;
}

/// One step of a shuffle: takes a random item out of the first `count`.
template <class Item>
Item Draw(Item* items, int& count, Engine::Random& random) {
    Item& drawn = items[random.Range(0, count)];
    return std::exchange(drawn, items[--count]);
}

}  // namespace

void InitWorkingBoard(WorkingBoard& board) {
    const Engine::Vector2Int size = board.config.size;
    board.cells.assign(static_cast<std::size_t>(size.x) * size.y, {});
    board.startsPerWord.clear();

    for (int direction = 0; direction < N_DIRECTION; ++direction) {
        const Engine::Vector2Int step = BoardConfig::WordDirectionToIncrement(static_cast<WordDirection>(direction));
        board.strides[direction] = step.y * size.x + step.x;
        board.usableCellsPerDirection[direction].clear();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                Cell& cell = board.CellAt({x, y});
                const int room = std::min(CellsToBorder(x, step.x, size.x), CellsToBorder(y, step.y, size.y));
                cell.position = {x, y};
                cell.cellsToBorder[direction] = room;
                cell.canPlaceWordBoundaries[direction] = room > 1;
                if (room > 1) board.usableCellsPerDirection[direction].push_back(&cell);
            }
        }
    }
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
            cell.letterReqs[direction].clear();
        }
    }
}

void PlaceWord(WorkingBoard& board, std::u32string_view word, Cell& startCell, WordDirection wordDirection) {
    const int forward = static_cast<int>(wordDirection);
    const int backward = GetOppositeDirection(forward);
    Cell* cell = nullptr;
    for (const char32_t letter : word) {
        cell = cell ? cell + board.strides[forward] : &startCell;
        board.SetLetter(*cell, letter);
        board.SetCanPlaceWord(*cell, forward, false);
        board.SetCanPlaceWord(*cell, backward, false);
        for (int across = 0; across < N_DIRECTION; ++across) {
            if (across != forward && across != backward) SetLetterReqs(board, *cell, across, letter);
        }
    }
    SetNewMaxLengths(board, startCell, backward, forward);
    SetNewMaxLengths(board, *cell, forward, backward);
    ++board.nPlacement;
}

void SetLetterReqs(WorkingBoard& board, Cell& cell, int direction, char32_t letter) {
    const int back = GetOppositeDirection(direction);
    const int room = cell.cellsToBorder[direction];
    const std::ptrdiff_t stride = board.strides[direction];
    for (int distance = 1; distance < room; ++distance) {
        board.AddLetterReq(*(&cell + distance * stride), back, {distance, letter});
    }
}

void SetNewMaxLengths(WorkingBoard& board, Cell& startCell, int moveDirection, int setDirection) {
    for (int distance = 1; distance < startCell.cellsToBorder[moveDirection]; ++distance) {
        Cell& cell = *(&startCell + distance * board.strides[moveDirection]);
        if (cell.maxWordLength[setDirection] < distance) return;
        board.SetMaxWordLength(cell, setDirection, distance);
    }
}

WordStarts::WordStarts(WorkingBoard& board, std::u32string_view word, Cell** scratch, Engine::Random& random)
    : board_(board), word_(word), random_(random), cells_(scratch) {}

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
    const char32_t first = word[0];

    // The cheap tests are too unpredictable to branch on: every cell is written, and only those that pass are kept.
    Cell** end = cells_;
    for (Cell* cell : board_.usableCellsPerDirection[direction]) {
        *end = cell;
        end += int{cell->canPlaceWord[direction]} & int{cell->maxWordLength[direction] >= length} &
               (int{cell->letter == BoardConfig::BLANK_CHAR} | int{cell->letter == first});
    }
    for (Cell** cell = cells_; cell != end; ++cell) {
        if (MeetsLetterReqs(**cell, direction, word, length)) cells_[nCellLeft_++] = *cell;
    }
}

WordStarts GetAllPossibleWordStarts(WorkingBoard& board, Pick words, std::size_t wordIndex, Engine::Random& random) {
    while (board.startsPerWord.size() < words.size()) board.startsPerWord.emplace_back(board.cells.size());
    return {board, words[wordIndex], board.startsPerWord[wordIndex].data(), random};
}

bool PlaceNextWord(WorkingBoard& board, Pick words, std::size_t wordIndex, SearchTimer& timer, Engine::Random& random) {
    if (wordIndex == words.size() || !timer.MayPlaceWord()) return true;

    const std::u32string_view word = words[wordIndex];
    WordStarts starts = GetAllPossibleWordStarts(board, words, wordIndex, random);
    while (const std::optional<WordStart> start = starts.Next()) {
        board.BeginUndo();
        PlaceWord(board, word, *start->cell, start->wordDirection);
        if (PlaceNextWord(board, words, wordIndex + 1, timer, random)) {
            board.wordPositions.push_back(
                {Engine::Unicode::Encode(word), Vector2Short(start->cell->position), start->wordDirection});
            return true;
        }
        board.Undo();
    }
    return !timer.MayBacktrack();
}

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
        if (cell.position.x == board.config.size.x - 1) text += '\n';
    }
    Engine::EngineLog::Info(text);
    return text;
}

std::string PrintLetterReqs(const WorkingBoard& board) {
    std::string text;
    for (const Cell& cell : board.cells) {
        for (int direction = 0; direction < N_DIRECTION; ++direction) {
            for (const LetterReq& req : cell.letterReqs[direction]) {
                text += fmt::format("{},{} {} {} {}\n", cell.position.y, cell.position.x, direction,
                                    Engine::Unicode::Encode(req.letter), req.count);
            }
        }
    }
    Engine::EngineLog::Info(text);
    return text;
}

}  // namespace Vellamir::WordSearch::BoardGenerator
