#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Common/Rewards/Reward.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

/// What the game supplies to `RewardsManager`.
class IRewardsManagerHandler {
public:
    /// By reward type, in the order in which ids are matched.
    using Config = std::vector<std::pair<std::string, RewardConfig>>;

    virtual ~IRewardsManagerHandler() = default;

    virtual Config GetConfig() const = 0;
    /// May throw for a type that it does not support.
    virtual void GiveReward(const Reward& reward, const std::string& sourceName) = 0;
    /// Completes when the popup closes.
    virtual Engine::Task<> OpenRewardPopup(Reward reward, std::string rewardedAdsContext,
                                           std::string claimPrecizeContext, bool allowDouble) = 0;
};

}  // namespace Vellamir::Common
