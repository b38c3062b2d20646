/*
 * Keeps the levels by number: those of the config file, numbered by their place in it, and beyond
 * them levels made up from the themes. `ParseConfig` refills the map and starts generating the
 * board of the player's level. `GetLevelConfig` makes a missing level and stores it, whereas the
 * other lookups see only what the map already holds, so a made-up level shows up in them once it
 * has been asked for.
 */
#include "WordSearch/Levels/LevelConfigsManager.h"

#include <array>

#include <fmt/format.h>

#include "Common/Missions/MissionsManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Application.h"
#include "Engine/Json/Json.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

using enum Difficulty;

/// By the last digit of the level's number.
constexpr std::array DifficultyCycle{Easy, Medium, Easy, Medium, Hard, Easy, Medium, Easy, Medium, Hard};

// Sets the number, id, title, configuration name and timeout over whatever the recipe held; the
// rest of the recipe is kept.
std::shared_ptr<LevelConfig> MakeLevel(int levelID, JSONBoardConfig recipe, std::string configurationName) {
    recipe.index = levelID;
    recipe.id = fmt::format("Level {}", levelID);
    recipe.title = fmt::format("LEVEL {}", levelID);
    recipe.configurationName = std::move(configurationName);
    recipe.algoTimeoutInMilliseconds = JSONBoardConfig::StandardTimeoutInMilliseconds;
    return std::make_shared<LevelConfig>(levelID, std::move(recipe));
}

// The level's number seeds the draw, so a level gets the same theme each time as long as the list
// of themes stays the same.
std::shared_ptr<LevelConfig> SynthesizeLevel(int levelID) {
    const std::vector<ThemeDefinition> themes = ThemesConfig::GetThemeDefinitions(false);
    if (themes.empty()) {
        throw Engine::InvalidOperationError(
            fmt::format("There is no theme to make level {} from. Action: add a visible theme", levelID));
    }
    const ThemeDefinition& theme = themes[Engine::Random(levelID).Range(0, static_cast<int>(themes.size()))];
    // Level 49 gives 9, a Hard board for 10 coins. Level 50 gives 0, an Easy board, but with the
    // major reward of 100 coins.
    const std::size_t placeInCycle = static_cast<std::size_t>(levelID) % DifficultyCycle.size();

    JSONBoardConfig recipe = ThemesConfig::GetJSONBoardConfig(theme, DifficultyCycle[placeInCycle]);
    recipe.rewardID = placeInCycle == 0 ? "COINS_100" : "COINS_10";
    recipe.rewardProgressionType = placeInCycle == 0 ? RewardProgressionType::Major : RewardProgressionType::Normal;
    return MakeLevel(levelID, std::move(recipe), "adventure-extra-bundled-v" + Engine::Application::Info().version);
}

}  // namespace

Engine::Task<> LevelConfigsManager::Initialize() {
    // A load is started only while the state is None; later calls get the task of the first.
    if (InitializationState() == Common::InitializationState::None) {
        loading_ = ConfigWithDownloadableContentLoader::Initialize();
    }
    // Nothing is left to wait for when the state has moved on without a load started here.
    return loading_.value_or(Engine::CompletedTask());
}

void LevelConfigsManager::ParseConfig(const Common::ConfigWithDownloadableContent& config) {
    Common::Log::Info(fmt::format("Parsing config file with levelsConfig.name = {}...", config.name));
    auto recipes = Engine::FromJson<std::vector<JSONBoardConfig>>(config.content.value_or(""));
    Common::Log::Info(fmt::format("Parsed {} board configs.", recipes.size()));

    const int missionsLevel = Common::MissionsManager::PlayerLevelToUnlockMission();
    // Drops the levels of an earlier parse, made-up ones included. Whoever still holds one keeps
    // it alive through its shared pointer.
    idsToLevelConfigs_.clear();
    int levelID = 0;
    for (JSONBoardConfig& recipe : recipes) {
        // The reward goes to the level before the one that unlocks missions. If that is level 8,
        // the seventh recipe matches, as 7 + 1 = 8, and its own reward is replaced.
        if (++levelID + 1 == missionsLevel) {
            Common::Log::Info(
                fmt::format("Level {} is the level to unlock missions. Setting reward to missions.", levelID));
            recipe.rewardID = RewardBuilder::MakeRewardID(RewardType::FEATURE, "Missions");
            recipe.rewardProgressionType = RewardProgressionType::Major;
        }
        idsToLevelConfigs_[levelID] = MakeLevel(levelID, std::move(recipe), config.name);
    }
    Common::Log::Info(fmt::format("Successfully parsed config file levelsConfig.name = {}.", config.name));

    // Starts the generation ahead of need; the level keeps the task, so the result can be ignored
    // here. A player past the last configured level gets a made-up one. This must follow the loop,
    // or the level would be missing from the map and made up needlessly.
    GetLevelConfig(UserDatas::Level())->GetBoardConfigAsync();
}

std::shared_ptr<LevelConfig> LevelConfigsManager::GetLevelConfig(int levelID) {
    if (auto level = TryGetLevelConfig(levelID)) return level;
    // Stored so that later calls return the same object, and with it the board already under way.
    return idsToLevelConfigs_.emplace(levelID, SynthesizeLevel(levelID)).first->second;
}

std::shared_ptr<LevelConfig> LevelConfigsManager::TryGetLevelConfig(int levelID) const {
    const auto entry = idsToLevelConfigs_.find(levelID);
    return entry == idsToLevelConfigs_.end() ? nullptr : entry->second;
}

std::shared_ptr<LevelConfig> LevelConfigsManager::TryGetLevelConfigWithReward(std::string_view rewardId) const {
    for (const auto& [id, level] : idsToLevelConfigs_) {
        // Case does not count. Levels without a reward are passed over, so an empty `rewardId`
        // finds nothing.
        if (level->HasReward() && Engine::Unicode::EqualsIgnoreCase(level->RewardID(), rewardId)) return level;
    }
    return nullptr;
}

// The vector is a snapshot and does not follow later changes of the map, but its levels are the
// shared objects themselves.
std::vector<std::shared_ptr<LevelConfig>> LevelConfigsManager::AllLevelConfigs() const {
    std::vector<std::shared_ptr<LevelConfig>> levels;
    levels.reserve(idsToLevelConfigs_.size());
    for (const auto& [id, level] : idsToLevelConfigs_) levels.push_back(level);
    return levels;
}

}  // namespace Vellamir::WordSearch
