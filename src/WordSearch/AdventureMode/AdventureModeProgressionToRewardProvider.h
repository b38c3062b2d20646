#pragma once

#include "WordSearch/ProgressionToRewards/ProgressionToRewardsProvider.h"

namespace Vellamir::WordSearch {

/// The end of the player's current level. The objectives are the milestone levels, and the claim raises the level.
class AdventureModeProgressionToRewardProvider final : public ProgressionToRewardsProvider {
public:
    std::string GetTitle() const override;
    std::shared_ptr<Reward> GetReward() const override;
    bool MustGoBackToMenu() const override { return false; }
    RewardedBoards FindRewardedBoards() const override;
    BoardTask GetNextBoardConfigAsync() const override;
    void OnRewardClaimed() override;

private:
    bool levelUpDone_ = false;
};

}  // namespace Vellamir::WordSearch
