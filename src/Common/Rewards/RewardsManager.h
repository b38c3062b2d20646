#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Rewards/IRewardsManagerHandler.h"
#include "Common/Services/InitializationState.h"

namespace Vellamir::Common {

/// Reads reward ids, and gives and shows the rewards through the game's handler. Using it before `Initialize` throws.
class RewardsManager {
public:
    static RewardsManager& Instance();

    /// The first handler stays.
    void Initialize(std::shared_ptr<IRewardsManagerHandler> handler);
    Common::InitializationState InitializationState() const;
    IRewardsManagerHandler& Handler() const;

    /// Throws for a type that the handler does not list.
    RewardConfig GetConfigForType(const std::string& type) const;
    /// An id gives one reward for each type whose suffix ends it. A bad amount is logged and skipped.
    std::vector<Reward> ParseRewards(const std::vector<std::string>& rewardIDs) const;

    /// Both give the rewards that were paid; one that could not be is logged.
    std::vector<Reward> GiveRewards(const std::vector<std::string>& rewardIDs, const std::string& sourceName) const;
    std::vector<Reward> GiveRewards(const std::vector<Reward>& rewards, const std::string& sourceName) const;

    /// Pays them all, with `claimPrecizeContext` as the source, and then displays them.
    Engine::Task<> ClaimThenDisplay(std::vector<Reward> rewards, std::string rewardedAdsContext,
                                    std::string claimPrecizeContext, bool allowDouble) const;
    /// One popup after the other. Completes when the last has closed.
    Engine::Task<> Display(std::vector<Reward> rewards, std::string rewardedAdsContext, std::string claimPrecizeContext,
                           bool allowDouble) const;

private:
    void ThrowIfNotInitialized() const;

    std::shared_ptr<IRewardsManagerHandler> handler_;
};

}  // namespace Vellamir::Common
