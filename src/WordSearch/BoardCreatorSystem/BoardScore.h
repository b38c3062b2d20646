#pragma once

#include <string>

namespace Vellamir::WordSearch {

/// How good one attempt at a board is.
struct BoardScore {
    /// The total, from 0 to 1.
    float score = 0;

    /// The weighted terms.
    float nbWordsScore = 0;
    float fillRateScore = 0;
    float overlapScore = 0;
    float directionVarianceScore = 0;
    float unnaturalDirectionRateScore = 0;

    /// What was measured.
    float fillRate = 0;
    float overlapRate = 0;
    float directionVariance = 0;
    float unnaturalDirectionRate = 0;
    int nbOverlap = 0;

    std::string ToString() const;
};

}  // namespace Vellamir::WordSearch
