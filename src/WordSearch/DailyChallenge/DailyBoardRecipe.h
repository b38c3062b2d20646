#pragma once

#include <optional>

#include "WordSearch/DailyChallenge/DailyChallengeChainConfig.h"
#include "WordSearch/Datas/JSONBoardConfig.h"

namespace Vellamir::WordSearch {

/// The recipe of the challenge at `index`, with words drawn anew; for a player new to the mode, a fixed and easy board.
/// A size or a word count that `config` lacks is logged and filled in for good. Nothing, with a logged error, when
/// there is no such challenge or no theme at all.
std::optional<JSONBoardConfig> MakeDailyBoardRecipe(DailyChallengeChainConfig& config, int index);

}  // namespace Vellamir::WordSearch
