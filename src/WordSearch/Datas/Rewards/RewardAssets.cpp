#include "WordSearch/Datas/Rewards/RewardAssets.h"

#include <string>

#include "Engine/Scene/Resources.h"
#include "WordSearch/Datas/LevelModeBackwardCompatibility.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Resources::AddAsset;

template <class Kind>
std::shared_ptr<Kind> MakeTemplate(const char* name, const char* image) {
    return Engine::Asset::Create<Kind>([&](Kind& reward) {
        reward.name = name;
        reward.image = image;
    });
}

void AddBackground(const std::string& picture) {
    AddAsset<BackgroundReward>(RewardBuilder::MakeRewardID(RewardType::BACKGROUND, picture),
                               [picture](BackgroundReward& reward) { reward.image = "backgrounds/" + picture; });
}

void AddMode(LevelMode mode, const char* image) {
    const std::string name = LevelModeBackwardCompatibility::ToOldGameMode(mode);
    AddAsset<ModeReward>(RewardBuilder::MakeRewardID(RewardType::MODE, name), [mode, image](ModeReward& reward) {
        reward.levelMode = mode;
        reward.image = image;
    });
}

}  // namespace

void AddRewardAssets() {
    AddAsset<RewardBuilder>("RewardBuilder", [](RewardBuilder& builder) {
        builder.normalCoinTemplate = MakeTemplate<CoinReward>("Coin", "coin");
        builder.intermediaryAndMajorCoinTemplate = MakeTemplate<CoinReward>("Coins", "coins");
        builder.fanTemplate = MakeTemplate<FanReward>("Fan", "fan");
        builder.hintTemplate = MakeTemplate<HintReward>("Hint", "hint");
    });

    for (const char* picture :
         {"default", "aurora", "city", "desert", "forest", "meadow", "mountains", "ocean", "sunset"}) {
        AddBackground(picture);
    }

    AddMode(LevelMode::Challenge, "emoji:📅");
    AddMode(LevelMode::Themes, "emoji:📚");
    AddMode(LevelMode::Genius, "emoji:🧠");
    AddAsset<FeatureReward>("FEATURE_Missions", [](FeatureReward& reward) {
        reward.feature = FeatureReward::Feature::Missions;
        reward.image = "emoji:🎯";
    });
}

}  // namespace Vellamir::WordSearch
