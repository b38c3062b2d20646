/*
 * Supplies the queries that boards share, built on the virtual `WordPositions()` and `Size()`, so
 * a plain board and one being played get the same answers. The filtered variants pass through
 * `OfType` and then `WordsOf`, both of which keep the order of the list and any duplicates.
 */
#include "WordSearch/Datas/IBoardConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"

namespace Vellamir::WordSearch {
namespace {

bool CheckInsideMatrix(std::string_view axis, int coordinate, int size) {
    if (coordinate >= 0 && coordinate < size) return true;
    Common::Log::Error(fmt::format("{} Out of matrix : {}, max Size = {}", axis, coordinate, size));
    return false;
}

}  // namespace

int IBoardConfig::GetWordAmount() const {
    return static_cast<int>(WordPositions().size());
}

int IBoardConfig::GetWordAmount(WordType filter) const {
    return static_cast<int>(std::ranges::count(WordPositions(), filter, &WordPosition::type));
}

std::vector<std::string> IBoardConfig::GetAllWords() const {
    return WordsOf(WordPositions());
}

std::vector<std::string> IBoardConfig::GetAllWords(WordType filter) const {
    return WordsOf(GetAllWordPositions(filter));
}

std::vector<WordPosition> IBoardConfig::GetAllWordPositions(WordType filter) const {
    return OfType(WordPositions(), filter);
}

const WordPosition& IBoardConfig::GetWordPositionAt(int index) const {
    // `BoardManager::CurrentWordPosition` passes the number of found words, so with 10 of 10 found
    // it asks for index 10 and ends here.
    if (index < 0 || index >= GetWordAmount()) {
        throw Engine::OutOfRangeError(fmt::format("A board of {} words has none at {}", GetWordAmount(), index));
    }
    return WordPositions()[index];
}

std::vector<std::vector<bool>> IBoardConfig::GetUsedLetterMatrix() const {
    const Engine::Vector2Int size = Size();
    // Indexed by row first, `used[y][x]`, with each cell starting as false. A cell shared by
    // crossing words is simply set twice.
    std::vector<std::vector<bool>> used(size.y, std::vector<bool>(size.x));
    for (const WordPosition& position : WordPositions()) {
        for (int letter = 0; letter < position.Length(); ++letter) {
            const Engine::Vector2Int cell = position.PositionAt(letter);
            // A builder accepts words without checking their place, so a letter may fall outside
            // the grid. It is logged and skipped, and the rest of the word is still marked.
            if (CheckInsideMatrix("tmpY", cell.y, size.y) && CheckInsideMatrix("tmpX", cell.x, size.x)) {
                used[cell.y][cell.x] = true;
            }
        }
    }
    return used;
}

std::vector<std::string> IBoardConfig::WordsOf(const std::vector<WordPosition>& positions) {
    std::vector<std::string> words;
    words.reserve(positions.size());
    for (const WordPosition& position : positions) words.push_back(position.word);
    return words;
}

// Takes the list by value, so it filters a copy and the board's own words stay untouched.
std::vector<WordPosition> IBoardConfig::OfType(std::vector<WordPosition> positions, WordType type) {
    std::erase_if(positions, [type](const WordPosition& position) { return position.type != type; });
    return positions;
}

}  // namespace Vellamir::WordSearch
