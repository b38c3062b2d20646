#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Scene/Asset.h"
#include "WordSearch/Datas/Rewards/BackgroundReward.h"
#include "WordSearch/Datas/Rewards/ConsumableRewards.h"
#include "WordSearch/Datas/Rewards/FeatureReward.h"
#include "WordSearch/Datas/Rewards/ModeReward.h"

namespace Vellamir::WordSearch {

/// Turns reward ids into rewards. An id is a prefix, "_" and an amount or a name: "COINS_5", "MODE_THEMES".
class RewardBuilder final : public Engine::Asset {
public:
    static constexpr std::array<std::pair<std::string_view, RewardType>, 7> RewardPrefixesToRewardTypes{{
        {"BG", RewardType::BACKGROUND},
        {"COINS", RewardType::COIN},
        {"BONUS_FAN", RewardType::FAN},
        {"BONUS_HINT", RewardType::HINT},
        {"MODE", RewardType::MODE},
        {"FEATURE", RewardType::FEATURE},
        {"", RewardType::EMPTY},
    }};

    /// These lend their picture and name to the rewards that are made.
    std::shared_ptr<CoinReward> normalCoinTemplate;
    std::shared_ptr<CoinReward> intermediaryAndMajorCoinTemplate;
    std::shared_ptr<FanReward> fanTemplate;
    std::shared_ptr<HintReward> hintTemplate;

    static RewardBuilder& Instance();

    /// `EMPTY` for an unknown prefix. Throws `ArgumentError` for an id without "_", the empty one included.
    static RewardType GetRewardTypeFromID(std::string_view rewardID);
    /// The id of that kind with that amount or name.
    static std::string MakeRewardID(RewardType type, std::string_view suffix);

    /// One id always gives the same reward, whatever the progression type of later requests. Null when the id names an
    /// asset that is missing; throws when it is malformed.
    std::shared_ptr<Reward> CreateRewardFromID(const std::string& rewardID, RewardProgressionType progression);

    std::shared_ptr<CoinReward> CreateCoinRewardAsset(int amount, RewardProgressionType progression) const;
    std::shared_ptr<FanReward> CreateFanRewardAsset(int amount) const;
    std::shared_ptr<HintReward> CreateHintRewardAsset(int amount) const;

    /// The resource whose path is the id. Null, with a warning, when it is missing.
    static std::shared_ptr<BackgroundReward> TryGetBackgroundReward(const std::string& rewardID);
    static std::shared_ptr<ModeReward> TryGetModeReward(const std::string& rewardID);
    static std::shared_ptr<FeatureReward> TryGetFeatureReward(const std::string& rewardID);

private:
    std::shared_ptr<Reward> Build(const std::string& rewardID, RewardProgressionType progression) const;

    std::map<std::string, std::shared_ptr<Reward>> idToRewards_;
};

}  // namespace Vellamir::WordSearch
