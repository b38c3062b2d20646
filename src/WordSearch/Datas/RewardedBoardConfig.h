#pragma once

#include <algorithm>
#include <string>

#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::WordSearch {

/// The way to the next rewarded board of a track, such as the adventure's levels.
struct RewardedBoardConfig {
    /// Where the player is.
    int currentIndex = 0;
    /// The previous rewarded board of the same kind; 0 when there is none.
    int startIndex = 0;
    /// The rewarded board.
    int endIndex = 0;
    RewardProgressionType rewardProgressionType = RewardProgressionType::Normal;
    std::string rewardId;

    /// A progress bar moves from `From` to `To` out of `Total`.
    int From() const { return std::max(To() - 1, 0); }
    int To() const { return currentIndex - startIndex; }
    int Total() const { return endIndex - startIndex; }
};

}  // namespace Vellamir::WordSearch
