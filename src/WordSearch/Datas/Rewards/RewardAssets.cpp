/*
 * Registers the assets from which rewards are made. Coins, fans and hints exist as templates
 * inside the `RewardBuilder`, which copies them with the amount that an id asks for. Backgrounds,
 * modes and features are complete assets under their full reward id, and the builder later loads
 * them by that id. Registration must therefore come before the first use of
 * `RewardBuilder::Instance`.
 */
#include "WordSearch/Datas/Rewards/RewardAssets.h"

#include <cstdint>
#include <string>

#include "Common/Colors/ColorPalette.h"
#include "Engine/Scene/Resources.h"
#include "WordSearch/Datas/LevelModeBackwardCompatibility.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/UI/Scenery/Backdrop.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Resources::AddAsset;

// Leaves `amount` at its default, because the builder sets it on every copy.
template <class Kind>
std::shared_ptr<Kind> MakeTemplate(const char* name, const char* image) {
    return Engine::Asset::Create<Kind>([&](Kind& reward) {
        reward.name = name;
        reward.image = image;
    });
}

/// The colours are those of the gradient behind the picture. `top` is dark enough for white titles.
void AddBackground(const std::string& picture, std::uint32_t top, std::uint32_t middle, std::uint32_t bottom) {
    using Engine::Color;
    // The picture's name serves as the id's suffix and in both image paths, so a new background
    // needs a picture in each folder. It must hold no '_', since the type is read from all that
    // precedes the last one. The lambda copies its captures and so refers to no local of this
    // function.
    AddAsset<BackgroundReward>(
        RewardBuilder::MakeRewardID(RewardType::BACKGROUND, picture), [=](BackgroundReward& reward) {
            reward.image = "backgrounds/" + picture;
            reward.imagePreview = "postcards/" + picture;
            reward.colorPalette = Engine::Asset::Create<Common::ColorPalette>();
            reward.colorPalette->colors = BackdropColors(Color::Hex(top), Color::Hex(middle), Color::Hex(bottom));
        });
}

// The id is built from the old spelling, so the reward for `Challenge` ends in "DAILYCHALLENGE".
void AddMode(LevelMode mode, const char* image) {
    const std::string name = LevelModeBackwardCompatibility::ToOldGameMode(mode);
    AddAsset<ModeReward>(RewardBuilder::MakeRewardID(RewardType::MODE, name), [mode, image](ModeReward& reward) {
        reward.levelMode = mode;
        reward.image = image;
    });
}

}  // namespace

void AddRewardAssets() {
    // These templates have no reward id of their own and are reached only through the builder's
    // fields.
    AddAsset<RewardBuilder>("RewardBuilder", [](RewardBuilder& builder) {
        builder.normalCoinTemplate = MakeTemplate<CoinReward>("Coin", "coin");
        builder.intermediaryAndMajorCoinTemplate = MakeTemplate<CoinReward>("Coins", "coins");
        builder.fanTemplate = MakeTemplate<FanReward>("Fan", "fan");
        builder.hintTemplate = MakeTemplate<HintReward>("Hint", "hint");
    });

    AddBackground("default", 0x147FC4, 0x2DB3C4, 0xB4EBD9);
    AddBackground("aurora", 0x14214F, 0x1D6F86, 0x5FD0A8);
    AddBackground("city", 0x2B2F77, 0x7350B0, 0xF29AA8);
    AddBackground("desert", 0xC4542B, 0xEE9A4A, 0xFBE0A6);
    AddBackground("forest", 0x14604F, 0x38A06B, 0xBEE39A);
    AddBackground("meadow", 0x2A7FC9, 0x62C2C0, 0xB9E68E);
    AddBackground("mountains", 0x36529F, 0x7C9BDB, 0xDCE7F8);
    AddBackground("ocean", 0x0C4F9E, 0x1E9AD0, 0x8BE3E3);
    AddBackground("sunset", 0x6A3596, 0xE5607C, 0xFFC277);

    AddMode(LevelMode::Challenge, "cup");
    AddMode(LevelMode::Themes, "GameModeLockedImages/GameModeLocked_Theme");
    AddMode(LevelMode::Genius, "GameModeLockedImages/GameModeLocked_Genius");
    // The id is spelled out here, and its part before the '_' must stay a prefix that
    // `GetRewardTypeFromID` knows, or building the reward throws.
    AddAsset<FeatureReward>("FEATURE_Missions", [](FeatureReward& reward) {
        reward.feature = FeatureReward::Feature::Missions;
        reward.image = "target";
    });
}

}  // namespace Vellamir::WordSearch
