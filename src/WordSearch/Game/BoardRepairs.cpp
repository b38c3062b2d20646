/*
 * Fills in a time limit or blocks that a board's recipe lacks, changing the board in place. Both
 * repairs leave a board alone when its mode does not call for them or when it already has enough.
 * A zero time or ratio counts as unspecified and is replaced by a fallback from `GameSettings`.
 * The blocks are drawn from a generator seeded by the board's id, so the same board gets the same
 * blocks again.
 */
#include "WordSearch/Game/BoardRepairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "WordSearch/Datas/IBoardConfig.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"

namespace Vellamir::WordSearch::BoardRepairs {
namespace {

namespace Log = Common::Log;

float FallbackTime(const IBoardConfig& board) {
    switch (board.CombinaisonMode()) {
        case BoardCombinaisonMode::TimeLimitedGlobal:
            return GameSettings::GetTimeLimitedGlobalFallback(board.GetWordAmount());
        case BoardCombinaisonMode::TimeLimitedWord: return GameSettings::GetTimeLimitedWordFallback(board.Size());
        // Zero stands for a mode without a time limit, and `EnsureTimeLimit` then leaves the board
        // as it is.
        default: return 0;
    }
}

float BlocksRatio(const IBoardConfig& board) {
    if (board.BlocksFillRatio() != 0) return board.BlocksFillRatio();
    Log::Exception(
        Engine::Error("Board config set combinaison mode to BlocksOnTheGrid but blocksFillRatio has not been "
                      "specified, using fallback. Action: specify blocksFillRatio property in config"));
    return GameSettings::BlocksFillRatioFallback();
}

/// Unlike `std::hash`, the same on every machine.
std::uint64_t SeedOf(const std::string& id) {
    std::uint64_t seed = 0;
    // Depends on the order of the letters: "ab" gives 97 * 31 + 98 = 3105 and "ba" gives 3135.
    // Reading them as unsigned keeps the result the same where `char` is signed, and a long id
    // merely wraps around.
    for (const unsigned char letter : id) seed = seed * 31 + letter;
    return seed;
}

}  // namespace

void EnsureTimeLimit(IBoardConfig& board) {
    if (board.Time() != 0) return;
    const float seconds = FallbackTime(board);
    if (seconds == 0) return;
    board.SetTime(seconds);
    Log::Exception(
        Engine::Error(fmt::format("Config with {} with time unspecified, falling back to default value {} seconds",
                                  Engine::EnumName(board.CombinaisonMode()), seconds)));
}

void TopUpBlocks(IBoardConfig& board) {
    if (board.CombinaisonMode() != BoardCombinaisonMode::BlocksOnTheGrid) return;

    const auto covered = board.GetUsedLetterMatrix();
    std::vector<Engine::Vector2Int> candidates;
    float blocks = 0;
    for (int y = 0; y < board.Size().y; ++y) {
        for (int x = 0; x < board.Size().x; ++x) {
            // Cells that belong to a word count neither as blocks nor as free, so the ratio covers
            // only the rest.
            if (covered[y][x]) continue;
            if (board.GetCharAt(x, y) == CharacterGrid::BLOCK_CHAR) {
                ++blocks;
            } else {
                candidates.emplace_back(x, y);
            }
        }
    }

    const float ratio = BlocksRatio(board);
    const auto free = static_cast<float>(candidates.size());
    const float uncovered = blocks + free;
    // The first test avoids dividing by zero when words cover the whole grid.
    if (uncovered == 0 || !(ratio > blocks / uncovered)) return;

    // With 3 blocks among 20 uncovered cells and a ratio of 0.25, 5 - 3 = 2 are missing. The cap
    // at the free cells keeps a ratio above 1 from drawing out of an empty list.
    const int missing = static_cast<int>(std::min(std::nearbyint(ratio * uncovered - blocks), free));
    Engine::Random random(SeedOf(board.ID()));
    for (int added = 0; added < missing; ++added) {
        const auto cell = candidates.begin() + random.Range(0, static_cast<int>(candidates.size()));
        board.SetCharAt(*cell, CharacterGrid::BLOCK_CHAR);
        // Keeps a cell from being drawn twice. It also keeps the order of the others, on which the
        // later draws depend.
        candidates.erase(cell);
    }
    Log::Warning(fmt::format("There is no enough block on the grid, adding automatically {} block(s)", missing));
}

}  // namespace Vellamir::WordSearch::BoardRepairs
