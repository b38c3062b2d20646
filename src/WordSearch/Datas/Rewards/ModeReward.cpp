/*
 * Describes and unlocks a game mode. The text's key starts with the old spelling, such as
 * "GENIUSRewardDescription".
 */
#include "WordSearch/Datas/Rewards/ModeReward.h"

#include "Engine/Text/Localization.h"
#include "WordSearch/Datas/LevelModeBackwardCompatibility.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

std::optional<std::string> ModeReward::Description() const {
    const std::string mode = LevelModeBackwardCompatibility::ToOldGameMode(levelMode);
    return Engine::Localization::TryTranslate(mode + "RewardDescription");
}

// Both arguments are ignored, as an unlock has no amount to multiply.
void ModeReward::Claim(const std::string& /*rewardSource*/, bool /*isRewardDoubled*/) const {
    UserDatas::UnlockLevelMode(levelMode);
}

}  // namespace Vellamir::WordSearch
