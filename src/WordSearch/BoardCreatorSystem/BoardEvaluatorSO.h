#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Asset.h"
#include "WordSearch/BoardCreatorSystem/BoardScore.h"

namespace Vellamir::WordSearch {

class JSONBoardConfig;
class WorkingBoard;

/// What makes a good board: five measures, each put through a curve and weighted. A value, so a worker can have a copy.
struct ScoringRules {
    /// The shares of small and of big words in a pick.
    float smallWordsRatio = 0.25F;
    float bigWordsRatio = 0.25F;

    /// Placed words over wanted words.
    int nbWordsScore = 30;
    Engine::Curve nbWordsScoringCurve = Engine::Curve::Linear(0, 0, 1, 1);

    /// The share of cells under a word, over its target.
    float fillRateTarget = 0.9F;
    int fillRateScore = 10;
    Engine::Curve fillRateScoringCurve = GetDefaultCurve(0.25F);

    /// Crossings per word, over its target.
    float overlapRateTarget = 0.2F;
    int overlapScore = 20;
    Engine::Curve overlapScoringCurve = GetDefaultCurve(0.25F);

    /// The distance of `DirectionVariance` from its target.
    float directionVarianceTarget = 0;
    int directionVarianceScore = 20;
    Engine::Curve directionVarianceScoringCurve = Engine::Curve::Linear(0, 1, 10, 0);

    /// The share of words that read leftward or straight up, over its target.
    float unnaturalDirectionRateTarget = 0.15F;
    int unnaturalDirectionRateScore = 20;
    Engine::Curve unnaturalDirectionRateScoringCurve = GetDefaultCurve(0.25F);

    /// A smooth bump: 1 at 1, and 0 from `allowedRange` away.
    static Engine::Curve GetDefaultCurve(float allowedRange);
    /// The sample variance of the numbers of vertical, horizontal and diagonal words.
    static float DirectionVariance(const WorkingBoard& board);

    float SmallWordsRatio() const { return smallWordsRatio; }
    float BigWordsRatio() const { return bigWordsRatio; }
    BoardScore Evaluate(const JSONBoardConfig& recipe, const WorkingBoard& board) const;
};

/// The scoring rules as a settings asset.
class BoardEvaluatorSO final : public Engine::Asset, public ScoringRules {};

}  // namespace Vellamir::WordSearch
