#pragma once

#include <optional>

#include "Engine/Math/Math.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::WordSearch {

/// Judges the selections made on the grid.
class IWordPositionNotFoundChecker {
public:
    virtual ~IWordPositionNotFoundChecker() = default;

    /// The word still to find whose two ends are these cells, in either order.
    virtual std::optional<WordPosition> TryGetNotFoundWordPosition(Engine::Vector2Int from, Engine::Vector2Int to) = 0;
};

}  // namespace Vellamir::WordSearch
