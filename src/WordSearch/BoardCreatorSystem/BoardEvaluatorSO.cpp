/*
 * Scores a working board against its recipe. `Evaluate` takes five measures, turns four into
 * ratios to a wanted value and the fifth into a distance, and passes each through a curve and a
 * weight. The sum is divided by the sum of the weights, so with curves that stay between 0 and 1
 * the score does too.
 */
#include "WordSearch/BoardCreatorSystem/BoardEvaluatorSO.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/Math/MathTools.h"
#include "WordSearch/BoardCreatorSystem/WorkingBoard.h"

namespace Vellamir::WordSearch {
namespace {

float CountWords(const WorkingBoard& board, std::initializer_list<WordDirection> directions) {
    std::ptrdiff_t count = 0;
    for (const WordDirection direction : directions) {
        count += std::ranges::count(board.wordPositions, direction, &WordPosition::direction);
    }
    return static_cast<float>(count);
}

float Weigh(int weight, const Engine::Curve& curve, float measure) {
    return curve.Evaluate(measure) * static_cast<float>(weight);
}

}  // namespace

// With a range of 0.25 the keys lie at 0.75, 1 and 1.25, so overshooting a target costs as much as
// falling short.
Engine::Curve ScoringRules::GetDefaultCurve(float allowedRange) {
    return Engine::Curve({{1 - allowedRange, 0}, {1, 1}, {1 + allowedRange, 0}});
}

float ScoringRules::DirectionVariance(const WorkingBoard& board) {
    using enum WordDirection;
    // Opposite directions count together: 2 vertical, 4 horizontal and 6 diagonal words have mean
    // 4 and variance (4 + 0 + 4) / 2 = 4, while equal counts give 0.
    const std::array counts{CountWords(board, {Up, Down}), CountWords(board, {Left, Right}),
                            CountWords(board, {UpRight, DownRight, DownLeft, UpLeft})};
    return Common::MathTools::EstimateVariance(counts);
}

BoardScore ScoringRules::Evaluate(const JSONBoardConfig& recipe, const WorkingBoard& board) const {
    using enum WordDirection;
    // Without words the divisions by `nWord` below would be by zero.
    if (board.wordPositions.empty()) return {};
    const auto nWord = static_cast<float>(board.wordPositions.size());

    BoardScore result;
    result.fillRate = board.FillRate();
    result.nbOverlap = board.NbOverlap();
    result.overlapRate = static_cast<float>(result.nbOverlap) / nWord;
    result.directionVariance = DirectionVariance(board);
    result.unnaturalDirectionRate = CountWords(board, {DownLeft, Left, UpLeft, Up}) / nWord;

    result.nbWordsScore = Weigh(nbWordsScore, nbWordsScoringCurve, nWord / static_cast<float>(recipe.GetMaxNbWords()));
    result.fillRateScore = Weigh(fillRateScore, fillRateScoringCurve, result.fillRate / fillRateTarget);
    // Two crossings among 10 words give a rate of 0.2, which is 1 against the default target and
    // earns the full weight of 20.
    result.overlapScore = Weigh(overlapScore, overlapScoringCurve, result.overlapRate / overlapRateTarget);
    // A distance rather than a ratio, since the default target is 0 and could not be a divisor.
    result.directionVarianceScore = Weigh(directionVarianceScore, directionVarianceScoringCurve,
                                          std::abs(directionVarianceTarget - result.directionVariance));
    result.unnaturalDirectionRateScore = Weigh(unnaturalDirectionRateScore, unnaturalDirectionRateScoringCurve,
                                               result.unnaturalDirectionRate / unnaturalDirectionRateTarget);

    const float total = result.nbWordsScore + result.fillRateScore + result.overlapScore +
                        result.directionVarianceScore + result.unnaturalDirectionRateScore;
    const int weights =
        nbWordsScore + fillRateScore + overlapScore + directionVarianceScore + unnaturalDirectionRateScore;
    result.score = total / static_cast<float>(weights);
    return result;
}

}  // namespace Vellamir::WordSearch
