/*
 * Derives the description's key from the enumerator's name in capitals: `Missions` looks up
 * "MISSIONSRewardDescription", so renaming an enumerator changes its key.
 */
#include "WordSearch/Datas/Rewards/FeatureReward.h"

#include "Engine/Core/Enum.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::WordSearch {

std::optional<std::string> FeatureReward::Description() const {
    return Engine::Localization::TryTranslate(Engine::Unicode::ToUpper(Engine::EnumName(feature)) +
                                              "RewardDescription");
}

}  // namespace Vellamir::WordSearch
