#pragma once

#include <memory>

#include "WordSearch/Datas/IBoardConfig.h"
#include "WordSearch/Datas/IBoardState.h"

namespace Vellamir::WordSearch {

/// A level is generated anew in every run, and a progress knows its words only by index. So the adventure's board is
/// saved beside its progress, and the two come back together.
struct SavedAdventureBoard {
    std::shared_ptr<IBoardConfig> board;
    /// Null for a fresh start.
    std::shared_ptr<IBoardState> progress;

    static void Store(const IBoardConfig& board);
    /// The saved pair if it is of the same level as `generated`; otherwise that board.
    static SavedAdventureBoard RestoreOr(std::shared_ptr<IBoardConfig> generated);
};

}  // namespace Vellamir::WordSearch
