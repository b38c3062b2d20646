/*
 * Pays coins, fans and hints into the inventory and looks up the texts for fans and hints. The
 * three `Claim` methods differ only in the consumable that they pass to `Grant`.
 */
#include "WordSearch/Datas/Rewards/ConsumableRewards.h"

#include <algorithm>

#include "Engine/Math/Math.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch {
namespace {

// Books the base amount and the advert's bonus separately, each under its own source type. With an
// amount of 50 and a multiplier of 3, 50 are added as `Reward` and 100 as `Ads`.
void Grant(Consumable consumable, int amount, const std::string& rewardSource, bool isRewardDoubled) {
    Consumables::Add(consumable, amount, SourceType::Reward, rewardSource);
    if (!isRewardDoubled) return;

    // An unreadable configuration gives the multiplier 0, which must not fail a claim that is half done.
    const int extraShares = std::max(GameSettings::AdRewardMultiplier(), 1) - 1;
    // Saturates, so a huge amount stops at the limit of `int` instead of overflowing.
    Consumables::Add(consumable, Engine::SaturatingMultiply(amount, extraShares), SourceType::Ads, rewardSource);
}

}  // namespace

void CoinReward::Claim(const std::string& rewardSource, bool isRewardDoubled) const {
    Grant(Consumable::Coin, amount, rewardSource, isRewardDoubled);
}

std::optional<std::string> FanReward::Description() const {
    return Engine::Localization::TryTranslate("FanDescription");
}

void FanReward::Claim(const std::string& rewardSource, bool isRewardDoubled) const {
    Grant(Consumable::Fan, amount, rewardSource, isRewardDoubled);
}

std::optional<std::string> HintReward::Description() const {
    return Engine::Localization::TryTranslate("HintDescription");
}

void HintReward::Claim(const std::string& rewardSource, bool isRewardDoubled) const {
    Grant(Consumable::Hint, amount, rewardSource, isRewardDoubled);
}

}  // namespace Vellamir::WordSearch
