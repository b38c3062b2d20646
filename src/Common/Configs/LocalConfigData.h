/*
 * Declares the configuration with a complete set of defaults, so that it is usable before or
 * without an overlay. Overlaying replaces a field's whole value: a text that holds JSON is not
 * merged with its default, so a new one must repeat every part it wants to keep. Such texts are
 * stored unparsed here, and LocalConfigManager turns several of them into records when asked.
 */
#pragma once

#include <string>

#include "Engine/Json/JsonFwd.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// The tunable configuration: flat keys, of which some texts hold JSON. Many are only there for outside tools.
class LocalConfigData final : public Engine::Asset {
public:
    /// Overlays the defaults with "config.json" of the data folder. A missing or broken file is logged.
    static void LoadShipped(LocalConfigData& data);

    /// Sets the keys that the object holds. One that is unknown or of the wrong kind is logged and skipped.
    void Overlay(const Engine::Json& keys);

    /// The backend's base address. Empty means that there is none, and nothing is sent.
    std::string apiUrl;
    std::string privacyPolicy = "https://tessaly.example/privacy";
    std::string termsOfService = "https://tessaly.example/terms";
    // A mail link, unlike the two web pages above, so whatever opens it has to handle both
    // schemes.
    std::string contactUs = "mailto:support@tessaly.example";
    // Carries its own copy of the background threshold, 240, which also exists as a separate key
    // below. Overlaying one does not change the other.
    std::string ads = R"({"name":"firstAdsSettings","enable":true,"showAdsAfterBeeingInBackgroundForSeconds":240})";
    // The four letters of a JSON null, not an empty text: a check for emptiness does not catch it,
    // while parsing it as JSON gives null. The same holds for adsUserInterests.
    std::string adsAppKeywords = "null";
    std::string adsUserInterests = "null";
    // Independent of interstitial_capping_seconds below, which has its own default of 0; nothing
    // in this class reconciles the two.
    int adsInterstitialCappingInSecond = 90;
    int adsRewardedCappingInSecond = 90;
    // A text with the number behind a prefix, so it cannot be compared with a level number
    // directly.
    std::string adsRewardedUnlockWhen = "level_10";
    std::string adsUnlockWhen = "level_10";
    int showAdsAfterBeeingInBackgroundForSeconds = 240;
    bool missionsEnabled = true;
    // Read by GetParsedMissionSettings, which logs an empty text and returns a default record. The
    // last key counts from Sunday as zero, so its 0 means Sunday, and a Monday start would be 1.
    std::string missionsSettings =
        R"({"unlockedAtPlayerLevel":3,"hourToStartMissions":0,"dayToStartWeeklyMissionsSundayIsZero":0})";
    // A descriptor with a name and a url but no content, so it identifies the missions without
    // holding them.
    std::string missionsConfig =
        R"({"name":"20231020_RemovedExtraDailyChallenges",)"
        R"("url":"https://config.tessaly.example/levelconfigs/tessaly_20231020_RemovedExtraDailyChallenges.json"})";
    // This key and levelsConfigV2 name CSV files, whereas levelsConfigV3 names a JSON one. The
    // three are separate keys, and changing one leaves the others alone.
    std::string levelsConfig =
        R"({"name":"20230404_1846_FixLongLevels",)"
        R"("url":"https://config.tessaly.example/levelconfigs/tessaly_20230404_1846_FixLongLevels.csv"})";
    std::string levelsConfigV2 =
        R"({"name":"20230503_Ref_21to50NewProd",)"
        R"("url":"https://config.tessaly.example/levelconfigs/tessaly_20230503_Ref_21to50NewProd.csv"})";
    std::string levelsConfigV3 =
        R"({"name":"20232112_MoreCategories",)"
        R"("url":"https://config.tessaly.example/levelconfigs/tessaly_20232112_MoreCategories.json"})";
    // Read by ParseDailyChallengeChain. The five entries do not share one set of keys: "time"
    // appears only in the three time-limited ones and "blocksFillRatio" only in the one with
    // blocks, so the caller's record must accept their absence.
    std::string dailyChallengeChain =
        R"({"basicCoinAmount":100,"finalCoinAmount":500,)"
        R"("timeSpotAvailability":{"Hour":7,"Minute":0,"Second":0,"Millisecond":0},"dailyChallenges":[)"
        R"({"themeID":"68","nWord":10,"width":9,"height":10,"mode":3,)"
        R"("combinaisonMode":"BlocksOnTheGrid","blocksFillRatio":0.3},)"
        R"({"themeID":"95","nWord":10,"width":10,"height":10,"mode":3,"combinaisonMode":"None"},)"
        R"({"themeID":"19","nWord":11,"width":10,"height":11,"mode":3,)"
        R"("combinaisonMode":"TimeLimitedGlobal","time":170},)"
        R"({"themeID":"71","nWord":11,"width":10,"height":12,"mode":3,)"
        R"("combinaisonMode":"TimeLimitedGlobal","time":190},)"
        R"({"themeID":"51","nWord":9,"width":10,"height":10,"mode":3,"combinaisonMode":"TimeLimitedWord","time":70}]})";
    int freeCoinsAmount = 20;
    int nbHoursBetweenFreeCoins = 1;
    std::string rateUs = R"({"name":"20230601_rateUs_v01","enable":true,"maxRatingProposalCount":10})";
    // Read by ParseGameSettings. HintCost and FanCost are the largest signed 32-bit integer, so
    // adding to them or doubling them in an int overflows.
    std::string gameSettings =
        R"({"InitialCoinsAmount":0,"InitialStarAmount":0,"InitialFanAmount":1,"InitialHintAmount":1,)"
        R"("HintCost":2147483647,"FanCost":2147483647,"AdRewardMultiplier":2,"CoinPerSecretLetter":1,"StarPerWord":1})";
    std::string themesConfig =
        R"({"name":"20230920_1415_themedog",)"
        R"("url":"https://config.tessaly.example/levelconfigs/tessaly_20230920_1415_themedog.json"})";
    bool collectionFeatureEnabled = true;
    // Unlike the other descriptors here, this one brings its content: a JSON array escaped inside
    // a JSON string, which takes a second parse after the descriptor's own. It is joined from
    // pieces because a raw line break inside that string would be invalid JSON, while those
    // between the outer keys are harmless. The star counts are strings too, "20" rather than 20.
    std::string collectionsConfig = R"({
  "name": "20230706_1stHiglighterLvL20_Prod",
  "url": "https://config.tessaly.example/levelconfigs/tessaly_20230706_1stHiglighterLvL20_Prod.json",
  "content": "[)"
                                    R"({\"id\":\"highlighter_fall\",\"nStarToUnlock\":\"20\"},)"
                                    R"({\"id\":\"color_green\",\"nStarToUnlock\":\"50\"},)"
                                    R"({\"id\":\"highlighter_spring\",\"nStarToUnlock\":\"90\"},)"
                                    R"({\"id\":\"color_orange\",\"nStarToUnlock\":\"140\"},)"
                                    R"({\"id\":\"highlighter_star\",\"nStarToUnlock\":\"190\"},)"
                                    R"({\"id\":\"color_red\",\"nStarToUnlock\":\"250\"},)"
                                    R"({\"id\":\"highlighter_summer\",\"nStarToUnlock\":\"310\"},)"
                                    R"({\"id\":\"color_pink\",\"nStarToUnlock\":\"380\"},)"
                                    R"({\"id\":\"highlighter_winter\",\"nStarToUnlock\":\"450\"},)"
                                    R"({\"id\":\"color_purple\",\"nStarToUnlock\":\"550\"}]")"
                                    "\n}";
    bool areSecretWordsMandatory = true;
    bool disableAutoNext = false;
    bool gamemodesUxUpdate = true;
    bool useNewGameFeel = true;
    bool vrxEnabled = false;
    // An empty JSON array, which parses to no entries; an empty text would fail to parse.
    std::string vrxChallengesConfig = "[]";
    int interstitial_capping_seconds = 0;
    bool interstitial_muted = false;
    int levelForDailyFTUE = 999999;
    int levelForGeniusFTUE = 999999;
    int levelForThemesFTUE = 999999;
    bool prevent_ad_fraud = false;
    int prevent_ad_fraud_timeout_seconds = 10;
    bool show_ad_on_app_exit = false;
    bool showInterstitialAfterGameEnd = true;
    bool showInterstitialAfterGameStart = true;
    bool skipFirstInterstitialAfterGameStart = true;
    std::string localizationConfig =
        R"({"name":"20231019_LocWithMissionsDescRewards",)"
        R"("url":"https://config.tessaly.example/levelconfigs/tessaly_20231019_LocWithMissionsDescRewards.csv"})";
    // Read by ParsedDailyGifts, which falls back to a default record when the text does not parse.
    // The seven amounts add up to 130.
    std::string dailyGift =
        R"({"name":"ConfigurationName","mode":"Cycle","amounts":[25,15,20,25,10,15,20],"enable":true})";
    // A text, so it needs converting before it is ordered: compared as strings, "9" comes after
    // "11".
    std::string configVersion = "11";
    std::string updateTime = "2024-12-11T08:00:53.077104Z";
    // Has to be compared part by part as numbers, since as text a minor part of 9 would rank above
    // 16.
    std::string forcedMinVersion = "2.16.7";
};

}  // namespace Vellamir::Common
