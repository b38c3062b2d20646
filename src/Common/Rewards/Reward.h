#pragma once

#include <string>

namespace Vellamir::Common {

/// What the game says about one type of reward.
struct RewardConfig {
    /// Ends every id of the type.
    std::string Suffix;
    /// Whether what precedes the suffix is an amount, or else a name.
    bool HasAmount = false;
    bool CanBeMultiplied = false;
    std::string SpriteName;
};

/// Something to give the player: an amount of a type ("25_COIN"), or one named thing of it.
struct Reward {
    Reward() = default;
    Reward(std::string rewardType, std::string rewardName, int count = 1);
    Reward(std::string rewardType, int count);

    std::string type;
    /// Empty for a counted reward.
    std::string name;
    int amount = 0;

    // All of these throw where `RewardsManager::GetConfigForType` does.
    std::string Id() const;
    std::string Suffix() const;
    std::string SpriteName() const;
    bool HasAmount() const;
    bool CanBeMultiplied() const;

    bool operator==(const Reward&) const = default;
};

}  // namespace Vellamir::Common
