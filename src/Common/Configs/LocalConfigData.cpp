/*
 * Overlays a flat JSON object onto the configuration's fields through a table that pairs each key
 * with a member pointer. LoadShipped reads and parses the file, then Overlay looks up each key and
 * writes the matching field. Problems with the file as a whole end in LoadShipped, while a bad key
 * costs only itself.
 */
#include "Common/Configs/LocalConfigData.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <variant>

#include "Common/Services/Log.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {
namespace {

struct Key {
    std::string_view name;
    // The alternative held here decides which type the JSON value is converted to.
    std::variant<bool LocalConfigData::*, int LocalConfigData::*, std::string LocalConfigData::*> field;
};

// The JSON key is the member's own name, so renaming a member also renames the key that files must
// use.
#define KEY(field)                      \
    Key {                               \
        #field, &LocalConfigData::field \
    }
// A new member needs an entry here as well, or Overlay reports its key as unknown and the default
// stays.
constexpr Key Keys[] = {
    KEY(apiUrl),
    KEY(privacyPolicy),
    KEY(termsOfService),
    KEY(contactUs),
    KEY(ads),
    KEY(adsAppKeywords),
    KEY(adsUserInterests),
    KEY(adsInterstitialCappingInSecond),
    KEY(adsRewardedCappingInSecond),
    KEY(adsRewardedUnlockWhen),
    KEY(adsUnlockWhen),
    KEY(showAdsAfterBeeingInBackgroundForSeconds),
    KEY(missionsEnabled),
    KEY(missionsSettings),
    KEY(missionsConfig),
    KEY(levelsConfig),
    KEY(levelsConfigV2),
    KEY(levelsConfigV3),
    KEY(dailyChallengeChain),
    KEY(freeCoinsAmount),
    KEY(nbHoursBetweenFreeCoins),
    KEY(rateUs),
    KEY(gameSettings),
    KEY(themesConfig),
    KEY(collectionFeatureEnabled),
    KEY(collectionsConfig),
    KEY(areSecretWordsMandatory),
    KEY(disableAutoNext),
    KEY(gamemodesUxUpdate),
    KEY(useNewGameFeel),
    KEY(vrxEnabled),
    KEY(vrxChallengesConfig),
    KEY(interstitial_capping_seconds),
    KEY(interstitial_muted),
    KEY(levelForDailyFTUE),
    KEY(levelForGeniusFTUE),
    KEY(levelForThemesFTUE),
    KEY(prevent_ad_fraud),
    KEY(prevent_ad_fraud_timeout_seconds),
    KEY(show_ad_on_app_exit),
    KEY(showInterstitialAfterGameEnd),
    KEY(showInterstitialAfterGameStart),
    KEY(skipFirstInterstitialAfterGameStart),
    KEY(localizationConfig),
    KEY(dailyGift),
    KEY(configVersion),
    KEY(updateTime),
    KEY(forcedMinVersion),
};
#undef KEY

}  // namespace

void LocalConfigData::LoadShipped(LocalConfigData& data) {
    const auto file = Engine::Application::Info().dataFolder / "config.json";
    try {
        // Reading and parsing finish before any field is written, so a file that fails in either
        // leaves all defaults as they were.
        data.Overlay(Engine::ParseJson(Engine::FileSystem::Current().Read(file)));
    } catch (const Engine::Error& error) {
        Log::Error("Cannot load " + file.string() + ", using the defaults: " + error.what());
    }
}

void LocalConfigData::Overlay(const Engine::Json& keys) {
    // Checked first, so that a file holding an array or a bare value changes nothing.
    if (!keys.is_object()) throw Engine::JsonError("The configuration is not an object");
    for (const auto& entry : keys.items()) {
        const Key* key = std::ranges::find(Keys, entry.key(), &Key::name);
        // The try sits inside the loop, so one bad entry does not stop the rest:
        // {"freeCoinsAmount": 35, "apiUrl": 5} sets the coins to 35, then logs apiUrl and keeps
        // its old value.
        try {
            // Must come before the visit, which dereferences the key. Throwing here sends unknown
            // keys to the same log as values of the wrong kind.
            if (key == std::end(Keys)) throw Engine::JsonError("there is no such key");
            // A text field takes only a JSON string, so a setting such as missionsSettings must be
            // given as escaped text, not as a nested object.
            std::visit([&](auto field) { entry.value().get_to(this->*field); }, key->field);
        } catch (const std::exception& error) {
            Log::Error("Skipped the configuration key \"" + entry.key() + "\": " + error.what());
        }
    }
}

}  // namespace Vellamir::Common
