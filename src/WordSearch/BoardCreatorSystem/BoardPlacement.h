#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Random.h"
#include "WordSearch/BoardCreatorSystem/SearchTimer.h"
#include "WordSearch/BoardCreatorSystem/WorkingBoard.h"
#include "WordSearch/Datas/BoardConfig.h"

/// The generator's search: randomised backtracking that places the words of a pick in order.
namespace Vellamir::WordSearch::BoardGenerator {

using Pick = std::span<const std::u32string_view>;

/// For the cells that no word covers.
inline constexpr std::u32string_view randomCharacters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::array<WordDirection, N_DIRECTION> allDirections{
    WordDirection::Down,     WordDirection::Right, WordDirection::DownRight, WordDirection::UpRight,
    WordDirection::DownLeft, WordDirection::Left,  WordDirection::Up,        WordDirection::UpLeft};

constexpr int GetOppositeDirection(int direction) {
    return (direction + N_DIRECTION / 2) % N_DIRECTION;
}

/// Makes an empty grid of the recipe's size, which must be positive.
void InitWorkingBoard(WorkingBoard& board);
/// Empties the grid for the next attempt.
void ResetWorkingBoard(WorkingBoard& board);

/// Writes a word, which must have letters and stay inside the grid, and tells the other cells about it. It compares no
/// letters, and does not list the word.
void PlaceWord(WorkingBoard& board, std::u32string_view word, Cell& startCell, WordDirection wordDirection);
/// The words that start beyond `cell` in `direction` and run back over it must have `letter` there.
void SetLetterReqs(WorkingBoard& board, Cell& cell, int direction, char32_t letter);
/// The words that start beyond `startCell` in `moveDirection` and run in `setDirection` must stop short of it.
void SetNewMaxLengths(WorkingBoard& board, Cell& startCell, int moveDirection, int setDirection);

struct WordStart {
    Cell* cell = nullptr;
    WordDirection wordDirection = WordDirection::Up;
};

/// Every start at which a word fits: the directions in random order, and within each the cells in random order. A
/// direction is only searched once it is reached, so the board must be the same at each `Next`.
class WordStarts {
public:
    WordStarts(WorkingBoard& board, std::u32string_view word, Cell** scratch, Engine::Random& random);

    std::optional<WordStart> Next();

private:
    void CollectFittingCells(int direction);

    WorkingBoard& board_;
    std::u32string_view word_;
    Engine::Random& random_;
    std::array<WordDirection, N_DIRECTION> directions_ = allDirections;
    int nDirectionLeft_ = N_DIRECTION;
    WordDirection direction_{};
    Cell** cells_;
    int nCellLeft_ = 0;
};

/// One sequence per word index may be in use at a time.
WordStarts GetAllPossibleWordStarts(WorkingBoard& board, Pick words, std::size_t wordIndex, Engine::Random& random);

/// Places the words from `wordIndex` on, and lists them. False, with the board as it was, when they cannot all be
/// placed; but once the timer says to stop, it keeps what it has and gives true.
bool PlaceNextWord(WorkingBoard& board, Pick words, std::size_t wordIndex, SearchTimer& timer, Engine::Random& random);

/// A snapshot with the recipe's names and reward, and random letters in the empty cells.
BoardConfig::Builder CreateBoard(const WorkingBoard& board, Engine::Random& random);
void FillBlankSpaces(BoardConfig::Builder& builder, Engine::Random& random);

/// For debugging: both log their text and return it.
std::string PrintCells(const WorkingBoard& board);
std::string PrintLetterReqs(const WorkingBoard& board);

}  // namespace Vellamir::WordSearch::BoardGenerator
