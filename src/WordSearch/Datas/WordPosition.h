#pragma once

#include <string>

#include "Engine/Json/JsonFwd.h"
#include "Engine/Math/Math.h"
#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/Vector2Short.h"

namespace Vellamir::WordSearch {

/// One word placed on a board.
struct WordPosition {
    /// As it stands on the grid, a code point per cell.
    std::string word;
    Vector2Short startPosition;
    WordDirection direction = WordDirection::Up;
    WordType type = WordType::Normal;
    /// How many letters of a secret or mystery word the list hides.
    int nSpecialLetters = 0;

    /// In cells.
    int Length() const;
    Engine::Vector2Int IncrementDirection() const;
    Engine::Vector2Int StartPosition() const { return startPosition; }
    Engine::Vector2Int EndPosition() const;
    /// The cell of the letter at `index`.
    Engine::Vector2Int PositionAt(int index) const;
    /// The corners of the bounding box.
    Engine::Vector2Int MinPosition() const;
    Engine::Vector2Int MaxPosition() const;
    /// True when it has letters and a real direction, and lies inside a grid of that size.
    bool FitsIn(Engine::Vector2Int gridSize) const;

    bool operator==(const WordPosition&) const = default;
    /// An arbitrary order, for use as the key of a map.
    bool operator<(const WordPosition& other) const;
};

void to_json(Engine::Json& json, const WordPosition& position);
void from_json(const Engine::Json& json, WordPosition& position);

}  // namespace Vellamir::WordSearch
