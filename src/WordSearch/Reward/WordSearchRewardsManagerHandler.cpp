/*
 * Ties each reward type to its consumable, its suffix and its pictures through one constant table.
 * The config, the atlas and the payment all walk that table, so a kind added to it reaches all
 * three. Paying and showing are separate: GiveReward changes the consumables and opens nothing,
 * while OpenRewardPopup adds nothing to them itself and hands back the popup's task.
 */
#include "WordSearch/Reward/WordSearchRewardsManagerHandler.h"

#include <array>

#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Error.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Reward/RewardPopup.h"

namespace Vellamir::WordSearch {
namespace {

using Handler = WordSearchRewardsManagerHandler;

struct Kind {
    const char* type;
    const char* suffix;
    Consumable consumable;
    const char* spriteName;
    const char* picture;
};

constexpr std::array Kinds{
    Kind{Handler::COIN, Handler::COIN_SUFFIX, Consumable::Coin, "Icon_CoinPackA", "coin"},
    Kind{Handler::STAR, Handler::STAR_SUFFIX, Consumable::Star, "Icon_ImageIcon_Star01_m", "star"},
    Kind{Handler::HINT, Handler::HINT_SUFFIX, Consumable::Hint, "Icon_Bonus_Hint", "hint"},
    Kind{Handler::FAN, Handler::FAN_SUFFIX, Consumable::Fan, "Icon_Bonus_Ventilo", "fan"},
};

}  // namespace

std::map<std::string, Engine::Sprite> WordSearchRewardsManagerHandler::Atlas() {
    std::map<std::string, Engine::Sprite> atlas;
    // The key is the SpriteName that GetConfig gives for the same kind, so a config entry can be
    // led to its picture: "Icon_Bonus_Hint" leads to "hint". A sprite name used by two kinds would
    // keep the picture of the first.
    for (const Kind& kind : Kinds) atlas.emplace(kind.spriteName, kind.picture);
    return atlas;
}

Handler::Config WordSearchRewardsManagerHandler::GetConfig() const {
    Config config;
    for (const Kind& kind : Kinds) {
        config.push_back(
            {kind.type,
             {.Suffix = kind.suffix, .HasAmount = true, .CanBeMultiplied = true, .SpriteName = kind.spriteName}});
    }
    return config;
}

void WordSearchRewardsManagerHandler::GiveReward(const Common::Reward& reward, const std::string& sourceName) {
    for (const Kind& kind : Kinds) {
        if (reward.type != kind.type) continue;
        return Consumables::Add(kind.consumable, reward.amount, SourceType::Reward, sourceName);
    }
    // Reached only when no entry matched. A type missing from the table therefore fails with its
    // name in the message, and nothing has been paid by then.
    throw Engine::Error("Unknown reward type: " + reward.type + ". Action: add support for it.");
}

Engine::Task<> WordSearchRewardsManagerHandler::OpenRewardPopup(Common::Reward reward, std::string rewardedAdsContext,
                                                                std::string claimPrecizeContext, bool allowDouble) {
    return Common::UIManager::AddPopup<RewardPopup>().OpenAndWaitClose(std::move(reward), std::move(rewardedAdsContext),
                                                                       std::move(claimPrecizeContext), allowDouble);
}

}  // namespace Vellamir::WordSearch
