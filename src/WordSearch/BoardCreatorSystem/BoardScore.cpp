/*
 * Formats a score as one line of text: the total and its weighted terms, then the measurements in
 * brackets. The placeholders fill by position, so text and arguments must keep the same order.
 */
#include "WordSearch/BoardCreatorSystem/BoardScore.h"

#include <fmt/format.h>

namespace Vellamir::WordSearch {

std::string BoardScore::ToString() const {
    return fmt::format(
        "score={}, nbWordsScore={}, fillRateScore={}, overlapScore={}, directionVarianceScore={}, "
        "unnaturalDirectionRateScore={} [fillRate={}, overlapRate={}, directionVariance={}, unnaturalDirectionRate={}, "
        "nbOverlap={}]",
        score, nbWordsScore, fillRateScore, overlapScore, directionVarianceScore, unnaturalDirectionRateScore, fillRate,
        overlapRate, directionVariance, unnaturalDirectionRate, nbOverlap);
}

}  // namespace Vellamir::WordSearch
