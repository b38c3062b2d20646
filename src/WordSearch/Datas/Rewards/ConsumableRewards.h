/*
 * Declares the rewards for coins, fans and hints, which add no fields to `Reward`. What sets them
 * apart is the type, which also selects the translated name, the description and the consumable
 * that a claim pays out.
 */
#pragma once

#include "WordSearch/Datas/Rewards/Reward.h"

namespace Vellamir::WordSearch {

// The rewards that add `amount` to the inventory.

class CoinReward final : public Reward {
public:
    RewardType Type() const override { return RewardType::COIN; }
    // Coins have no text of their own, so `TryGetDescription` gives nothing for them.
    std::optional<std::string> Description() const override { return std::nullopt; }
    void Claim(const std::string& rewardSource, bool isRewardDoubled) const override;
};

class FanReward final : public Reward {
public:
    RewardType Type() const override { return RewardType::FAN; }
    std::optional<std::string> Description() const override;
    void Claim(const std::string& rewardSource, bool isRewardDoubled) const override;
};

class HintReward final : public Reward {
public:
    RewardType Type() const override { return RewardType::HINT; }
    std::optional<std::string> Description() const override;
    void Claim(const std::string& rewardSource, bool isRewardDoubled) const override;
};

}  // namespace Vellamir::WordSearch
