/*
 * Supplies tuning values from two sources: the shared GameSettings asset, reached through
 * Instance(), and the configuration held by LocalConfigManager. ConfigureGameSettings fills in the
 * asset's objects, and the getters that hand them out throw if one was left unset. The prices and
 * starting amounts come from a record parsed on request, the feature flags straight from the
 * configuration data. Where a board or level list gives no value, the fallback methods derive one
 * from the asset's ranges and ratios.
 */
#include "WordSearch/Game/GameSettings.h"

#include <fmt/format.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"
#include "WordSearch/BoardCreatorSystem/BoardEvaluatorSO.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Datas/LevelModeBackwardCompatibility.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/Levels/LevelConfigsManager.h"

namespace Vellamir::WordSearch {
namespace {

// Turns an unset asset into an error that names the field, instead of a null dereference. The
// reference does not own the asset; the settings' shared pointer keeps it alive.
template <class T>
T& Require(const std::shared_ptr<T>& asset, std::string_view field) {
    if (asset) return *asset;
    throw Engine::InvalidOperationError(
        fmt::format("GameSettings has no {}. Action: set it in ConfigureGameSettings", field));
}

const Common::LocalConfigData& ConfigData() {
    return *Common::LocalConfigManager::Instance()->ConfigData();
}

// Finds how far the value lies along the first range and takes the same fraction of the second: 7
// in 4 to 10 is halfway, which in 60 to 300 gives 180.
float Remap(int value, const Common::Range& from, const Common::Range& to) {
    return Engine::Lerp(to.start, to.end, Engine::InverseLerp(from.start, from.end, static_cast<float>(value)));
}

}  // namespace

// Stands outside the unnamed namespace so that argument-dependent lookup, which searches the
// struct's own namespace, can find it. A field added to the struct needs its line here too, or it
// keeps its default.
static void from_json(const Engine::Json& json, GameSettings::RemoteGameSettings& settings) {
    Engine::ReadField(json, "InitialCoinsAmount", settings.InitialCoinsAmount);
    Engine::ReadField(json, "InitialStarAmount", settings.InitialStarAmount);
    Engine::ReadField(json, "InitialFanAmount", settings.InitialFanAmount);
    Engine::ReadField(json, "InitialHintAmount", settings.InitialHintAmount);
    Engine::ReadField(json, "HintCost", settings.HintCost);
    Engine::ReadField(json, "FanCost", settings.FanCost);
    Engine::ReadField(json, "AdRewardMultiplier", settings.AdRewardMultiplier);
    Engine::ReadField(json, "CoinPerSecretLetter", settings.CoinPerSecretLetter);
    Engine::ReadField(json, "StarPerWord", settings.StarPerWord);
}

// The three assets created here are the ones that the getters require, so dropping one makes its
// getter throw at first use.
void ConfigureGameSettings(GameSettings& settings) {
    settings.boardEvaluator = Engine::Asset::Create<BoardEvaluatorSO>([](BoardEvaluatorSO& evaluator) {
        // By the default rules a well-balanced board with half the words can beat a full one on a crowded grid.
        evaluator.nbWordsScore = 60;
        // The curve rises from 0 at 0.5 to 1 at 1, so three quarters of the words come to 0.5.
        evaluator.nbWordsScoringCurve = Engine::Curve::Linear(0.5F, 0, 1, 1);
    });
    settings.customHighlightersSO = Engine::Asset::Create<CustomHighlighters>(ConfigureCustomHighlighters);
    settings.customInterfaceColors = Engine::Asset::Create<CustomInterfaceColors>(ConfigureCustomInterfaceColors);
    settings.missingChallengeFallback = {
        .themeID = "68", .nWord = 10, .width = 10, .height = 10, .mode = BoardMode::OneWordAtATime};
}

GameSettings& GameSettings::Instance() {
    return *Common::ResourcesTools::GetSOInstanceOrThrow<GameSettings>();
}

// Calls Instance() only for its exception, so that a missing resource shows up here and not at
// some later read. The original error travels along as the cause. This is no coroutine: the error
// is thrown at the call itself, before there is a task to await.
Engine::Task<> GameSettings::Initialize() {
    try {
        Instance();
    } catch (const Engine::Error&) {
        throw Engine::Error("GameSettings::Initialize: GameSettings is null", std::current_exception());
    }
    return Engine::CompletedTask();
}

BoardEvaluatorSO& GameSettings::BoardEvaluator() {
    return Require(Instance().boardEvaluator, "boardEvaluator");
}

CustomInterfaceColors& GameSettings::CustomInterfaceColorsSO() {
    return Require(Instance().customInterfaceColors, "customInterfaceColors");
}

CustomHighlighters& GameSettings::CustomHighlightersSO() {
    return Require(Instance().customHighlightersSO, "customHighlightersSO");
}

GameSettings::RemoteGameSettings GameSettings::Remote() {
    return Common::LocalConfigManager::Instance()->ParseGameSettings<RemoteGameSettings>();
}

bool GameSettings::CollectionFeatureEnabled() {
    return ConfigData().collectionFeatureEnabled;
}

bool GameSettings::UseNewGameFeel() {
    return ConfigData().useNewGameFeel;
}

bool GameSettings::DisableAutoNext() {
    return ConfigData().disableAutoNext;
}

// With the default ranges, 7 words give 180 seconds.
float GameSettings::GetTimeLimitedGlobalFallback(int nWord) {
    return Remap(nWord, Instance().nWordRange, Instance().timeLimitedGlobalRange);
}

// The multiplication saturates, so huge sides cannot overflow the area. By default a 10 by 11
// board has area 110, which is 94/114 of the way from 16 to 130 and gives about 53 seconds.
float GameSettings::GetTimeLimitedWordFallback(Engine::Vector2Int boardSize) {
    const int area = Engine::SaturatingMultiply(boardSize.x, boardSize.y);
    return Remap(area, Instance().boardAreaRange, Instance().timeLimitedWordRange);
}

// Grows with the sum of the sides, not with the area: 10 by 10 at the default ratio of 0.5 gives
// 10 words.
int GameSettings::GetNWordFallback(Engine::Vector2 boardSize) {
    return Engine::RoundToInt((boardSize.x + boardSize.y) * Instance().nWordRatioFallback);
}

int GameSettings::GetLevelModeUnlockLevel(LevelMode mode) {
    // Reward IDs are built from the old game mode, so the mode is converted before the level
    // configs are searched.
    const std::string rewardID =
        RewardBuilder::MakeRewardID(RewardType::MODE, LevelModeBackwardCompatibility::ToOldGameMode(mode));
    if (const auto level = LevelConfigsManager::Instance()->TryGetLevelConfigWithReward(rewardID)) return level->ID();

    Common::Log::Warning(
        fmt::format("There is no {} reward in level config. We fallback on GameSettings default value. "
                    "Action: update the levelconfig with the reward {}.",
                    Engine::EnumName(mode), rewardID));
    // Reached only when no level rewards the mode, so a mode outside these three throws only in
    // that case, after the warning.
    switch (mode) {
        case LevelMode::Challenge: return Instance().modeDailyUnlockLevelId;
        case LevelMode::Themes: return Instance().modeThemesUnlockLevelId;
        case LevelMode::Genius: return Instance().modeGeniusUnlockLevelId;
        default: throw Engine::NotImplementedError(fmt::format("LevelMode {} not implemented", Engine::EnumName(mode)));
    }
}

}  // namespace Vellamir::WordSearch
