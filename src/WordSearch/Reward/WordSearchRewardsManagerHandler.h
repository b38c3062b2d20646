#pragma once

#include <map>
#include <string>

#include "Common/Rewards/IRewardsManagerHandler.h"
#include "Engine/Graphics/Sprite.h"

namespace Vellamir::WordSearch {

/// Pays rewards into the consumables, and shows them in a `RewardPopup`.
class WordSearchRewardsManagerHandler final : public Common::IRewardsManagerHandler {
public:
    static constexpr auto COIN = "COIN";
    static constexpr auto STAR = "STAR";
    static constexpr auto HINT = "HINT";
    static constexpr auto FAN = "FAN";
    static constexpr auto COIN_SUFFIX = "_COIN";
    static constexpr auto STAR_SUFFIX = "_STAR";
    static constexpr auto HINT_SUFFIX = "_HINT";
    static constexpr auto FAN_SUFFIX = "_FAN";

    /// The picture of each sprite name in `GetConfig`.
    static std::map<std::string, Engine::Sprite> Atlas();

    Config GetConfig() const override;
    void GiveReward(const Common::Reward& reward, const std::string& sourceName) override;
    Engine::Task<> OpenRewardPopup(Common::Reward reward, std::string rewardedAdsContext,
                                   std::string claimPrecizeContext, bool allowDouble) override;
};

}  // namespace Vellamir::WordSearch
