#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/Worker.h"
#include "WordSearch/BoardCreatorSystem/BoardEvaluatorSO.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/JSONBoardConfig.h"

/// Turns a recipe into a board. A manual layout is placed as it stands. Otherwise random picks of words are placed at
/// random (BoardPlacement.h) until the recipe's time is up, and the best-scored attempt wins.
///
/// A generation fails when the size is not positive, the layout leaves the grid, a search has no time budget, or no
/// word could be placed.
namespace Vellamir::WordSearch::BoardGenerator {

/// Generates on a worker, always with the evaluator of `GameSettings`. It fails with `CancelledError` when `token` was
/// cancelled beforehand.
BoardTask GenerateBoardAsync(JSONBoardConfig recipe, Engine::CancellationToken token = {},
                             const BoardEvaluatorSO* evaluator = nullptr);

/// Blocks the main thread for the whole budget. With no evaluator it takes that of `GameSettings`.
std::shared_ptr<BoardConfig> GenerateBoard(const JSONBoardConfig& recipe, const BoardEvaluatorSO* evaluator = nullptr);

/// Copies of all that one generation reads, so that the language and the settings may change while it runs.
struct Job {
    /// Main thread only.
    Job(JSONBoardConfig source, ScoringRules scoring, bool withStarWords, Engine::Random randomSource);

    /// Its words and subtitle are forced to those of the language of that moment.
    JSONBoardConfig recipe;
    std::optional<JSONBoardConfig::Layout> layout;
    ScoringRules rules;
    bool starWordsEnabled;
    Engine::Random random;
};

struct Result {
    std::shared_ptr<BoardConfig> board;
    /// These stay 0 for a manual layout.
    BoardScore score;
    std::int64_t attempts = 0;
    std::int64_t placements = 0;
};

/// The generation itself; any thread may call it.
Result Run(Job job, Engine::WorkClock& clock);

/// Gives the types to distinct words drawn at random, in the order of the arguments. When the words run out, that is
/// logged and the rest is dropped.
void ApplySpecialWordTypes(BoardConfig::Builder& builder, Engine::Random& random,
                           std::span<const int> lettersInSecretWords, std::span<const int> lettersInMysteryWords,
                           int nNonListed, int nStar);

}  // namespace Vellamir::WordSearch::BoardGenerator
