#pragma once

#include <memory>

#include "WordSearch/Datas/Rewards/Reward.h"

namespace Vellamir::Common {
class ColorPalette;
}

namespace Vellamir::WordSearch {

/// A backdrop, whose picture is `image`. Claiming does nothing: the player's level decides which one shows.
class BackgroundReward final : public Reward {
public:
    std::string hash;
    std::shared_ptr<Common::ColorPalette> colorPalette;

    const std::string& ID() const { return name; }

    RewardType Type() const override { return RewardType::BACKGROUND; }
    std::optional<std::string> Description() const override;
    void Claim(const std::string&, bool) const override {}
};

}  // namespace Vellamir::WordSearch
