#pragma once

namespace Vellamir::WordSearch {

/// Registers the `RewardBuilder` and, under their reward ids, the backgrounds, modes and features that levels grant.
void AddRewardAssets();

}  // namespace Vellamir::WordSearch
