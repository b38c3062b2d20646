#pragma once

#include "WordSearch/Datas/BoardConfig.h"

namespace Vellamir::WordSearch {

/// A board with its weight in a draw among boards.
class ChallengeBoardConfig final : public BoardConfig {
public:
    ChallengeBoardConfig(const BoardConfig& board, int selectChanceWeight)
        : BoardConfig(board), selectChanceWeight_(selectChanceWeight) {}

    int SelectChanceWeight() const { return selectChanceWeight_; }

private:
    int selectChanceWeight_;
};

}  // namespace Vellamir::WordSearch
