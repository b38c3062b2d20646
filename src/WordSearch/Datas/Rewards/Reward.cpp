/*
 * Prepares a reward's texts for display from what its kind reports.
 */
#include "WordSearch/Datas/Rewards/Reward.h"

#include "Engine/Core/Enum.h"
#include "Engine/Text/Localization.h"

namespace Vellamir::WordSearch {

// An empty translation becomes no value, so callers need only one test.
std::optional<std::string> Reward::TryGetDescription() const {
    std::optional<std::string> description = Description();
    if (description && description->empty()) description.reset();
    return description;
}

// For coins, 1 looks up "COIN" and 2 looks up "COIN_PLURAL"; modes, features and backgrounds
// ignore the amount.
std::string Reward::AsLocalizedString(int shownAmount) const {
    const RewardType type = Type();
    const bool isCountable = type == RewardType::COIN || type == RewardType::FAN || type == RewardType::HINT;
    return Engine::Localization::Translate(Engine::EnumName(type) + (isCountable && shownAmount >= 2 ? "_PLURAL" : ""));
}

}  // namespace Vellamir::WordSearch
