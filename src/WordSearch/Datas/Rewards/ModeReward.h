/*
 * Declares a reward whose text and effect both follow from the one mode that it holds.
 */
#pragma once

#include "WordSearch/Datas/Rewards/Reward.h"

namespace Vellamir::WordSearch {

/// Unlocks a game mode.
class ModeReward final : public Reward {
public:
    // `AddMode` sets this when it registers the reward.
    LevelMode levelMode = LevelMode::Adventure;

    RewardType Type() const override { return RewardType::MODE; }
    std::optional<std::string> Description() const override;
    void Claim(const std::string& rewardSource, bool isRewardDoubled) const override;
};

}  // namespace Vellamir::WordSearch
