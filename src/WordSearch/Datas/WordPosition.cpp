/*
 * Works out which cells a placed word covers, and orders and serialises such words. Every cell
 * derives from the start, the direction's increment and an index; the end is the cell of the last
 * letter, and the bounding box spans start and end. `FitsIn` is the check to make before the cells
 * are used on a grid.
 */
#include "WordSearch/Datas/WordPosition.h"

#include <tuple>

#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/JsonConverters.h"

namespace Vellamir::WordSearch {

int WordPosition::Length() const {
    // Counts code points, not bytes, because a letter outside ASCII takes several bytes in UTF-8.
    return static_cast<int>(Engine::Unicode::Length(word));
}

Engine::Vector2Int WordPosition::IncrementDirection() const {
    return BoardConfig::WordDirectionToIncrement(direction);
}

Engine::Vector2Int WordPosition::EndPosition() const {
    // From (2, 3) with an increment of (1, 0), four letters end at (5, 3). An empty word would end
    // one step before its start.
    return PositionAt(Length() - 1);
}

Engine::Vector2Int WordPosition::PositionAt(int index) const {
    return StartPosition() + IncrementDirection() * index;
}

Engine::Vector2Int WordPosition::MinPosition() const {
    // Taken per axis, since a word can run towards smaller coordinates and end before it starts.
    return glm::min(StartPosition(), EndPosition());
}

Engine::Vector2Int WordPosition::MaxPosition() const {
    return glm::max(StartPosition(), EndPosition());
}

bool WordPosition::FitsIn(Engine::Vector2Int gridSize) const {
    // Comes first, because the corners below mean nothing without a letter and a direction that
    // has an increment.
    if (word.empty() || direction >= WordDirection::Random) return false;
    const Engine::Vector2Int min = MinPosition();
    const Engine::Vector2Int max = MaxPosition();
    return min.x >= 0 && min.y >= 0 && max.x < gridSize.x && max.y < gridSize.y;
}

bool WordPosition::operator<(const WordPosition& other) const {
    // Ties references instead of copying the word. It covers the same fields as `==`, so a map
    // holds two positions as one key only when they are equal; a new field belongs here too.
    const auto key = [](const WordPosition& position) {
        return std::tie(position.word, position.startPosition.x, position.startPosition.y, position.direction,
                        position.type, position.nSpecialLetters);
    };
    return key(*this) < key(other);
}

void to_json(Engine::Json& json, const WordPosition& position) {
    json = {{"word", position.word},
            {"startPosition", position.startPosition},
            {"direction", position.direction},
            {"type", position.type},
            {"nSpecialLetters", position.nSpecialLetters}};
}

void from_json(const Engine::Json& json, WordPosition& position) {
    Engine::ReadField(json, "word", position.word);
    Engine::ReadField(json, "startPosition", position.startPosition);
    ReadEnumField(json, "direction", position.direction);
    ReadEnumField(json, "type", position.type);
    Engine::ReadField(json, "nSpecialLetters", position.nSpecialLetters);
}

}  // namespace Vellamir::WordSearch
