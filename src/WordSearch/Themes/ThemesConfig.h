#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Configs/ConfigWithDownloadableContentLoader.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/JSONBoardConfig.h"
#include "WordSearch/Themes/DifficultySetting.h"
#include "WordSearch/Themes/ThemeDefinition.h"

namespace Vellamir::WordSearch {

/// The catalogue of themes, and the rules of the themes mode. Whatever needs the list throws until it is loaded.
class ThemesConfig final : public Common::ConfigWithDownloadableContentLoader<ThemesConfig> {
public:
    /// The three tables are indexed by the number of the `Difficulty`.
    static constexpr std::array<std::string_view, 3> PER_GAME_REWARD_IDS{"COINS_5", "COINS_5", "COINS_5"};
    static constexpr std::array<int, 3> PER_GAME_N_STARS_WORD{2, 2, 2};
    static const std::array<DifficultySetting, 3> difficultySettings;

    static const DifficultySetting& GetDifficultySetting(Difficulty difficulty);
    /// The one that the player last chose; easy at first.
    static Difficulty SavedDifficulty();

    /// In the order of the file.
    static std::vector<ThemeDefinition> GetThemeDefinitions(bool returnInvisible);
    /// Invisible ones included; null when there is none.
    static const ThemeDefinition* FindThemeDefinition(std::string_view themeId);

    /// "animals_Easy".
    static std::string GetBoardId(const ThemeDefinition& theme, Difficulty difficulty);
    /// Both throw for an id that is not two names around one "_", or whose name is unknown.
    static const ThemeDefinition& GetThemeDefinitionFromBoardId(const std::string& boardId);
    static Difficulty GetDifficultyFromBoardId(const std::string& boardId);

    /// What the recipes that are made from a theme give as their origin.
    static std::string ConfigurationName();
    static JSONBoardConfig GetJSONBoardConfig(const ThemeDefinition& theme, Difficulty difficulty);
    /// A new board at the saved difficulty.
    static BoardTask GetBoardConfig(ThemeDefinition theme);

    static int GetCoinAmountForThemeCompletion(const ThemeDefinition& theme, Difficulty difficulty);

    std::string RemoteConfigKey() const override { return "themesConfig"; }
    void ParseConfig(const Common::ConfigWithDownloadableContent& config) override;

private:
    static const std::vector<ThemeDefinition>& Themes();

    std::optional<std::vector<ThemeDefinition>> themeDefinitions_;
};

}  // namespace Vellamir::WordSearch
