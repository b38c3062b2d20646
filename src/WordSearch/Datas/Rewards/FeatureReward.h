#pragma once

#include "WordSearch/Datas/Rewards/Reward.h"

namespace Vellamir::WordSearch {

/// Announces a feature. Claiming does nothing: the feature opens by itself with the player's level.
class FeatureReward final : public Reward {
public:
    enum class Feature { Missions = 0 };

    Feature feature = Feature::Missions;

    RewardType Type() const override { return RewardType::FEATURE; }
    std::optional<std::string> Description() const override;
    void Claim(const std::string&, bool) const override {}
};

}  // namespace Vellamir::WordSearch
