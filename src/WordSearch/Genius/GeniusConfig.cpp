/*
 * Turns a theme into the recipe of a genius board, and the recipe into a generated board. The
 * saved first-visit state picks between two sets of rules, which fix the size, the number of words
 * and the time. The board's id is derived from the theme's, and leads back to the theme.
 */
#include "WordSearch/Genius/GeniusConfig.h"

#include "Common/Services/ApplicationPlayToken.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch::GeniusConfig {
namespace {

struct Rules {
    Vector2Short size;
    int maxNbWords;
    float secondsPerWord;
};

// Fewer words than in the regular rules, and twice the time for each: 60 seconds against 30.
constexpr Rules FirstTimeRules{{9, 9}, 12, 60};
constexpr Rules RegularRules{{11, 12}, 20, 30};

}  // namespace

std::string GetBoardId(const ThemeDefinition& theme) {
    // A theme "animals" gives "animals_Genius". `ThemesConfig` must be able to take this form
    // apart again.
    return theme.id + "_Genius";
}

const ThemeDefinition& GetThemeDefinitionFromBoardId(const std::string& boardId) {
    return ThemesConfig::GetThemeDefinitionFromBoardId(boardId);
}

JSONBoardConfig GetJSONBoardConfig(const ThemeDefinition& theme) {
    const Rules& rules = UserDatas::GeniusFTUEState() == GameModesFTUEState::TODO ? FirstTimeRules : RegularRules;
    JSONBoardConfig recipe;
    recipe.index = -1;
    recipe.id = GetBoardId(theme);
    recipe.configurationName = ThemesConfig::ConfigurationName();
    recipe.algoTimeoutInMilliseconds = JSONBoardConfig::StandardTimeoutInMilliseconds;
    recipe.title = "Genius";
    recipe.size = rules.size;
    recipe.maxNbWords = rules.maxNbWords;
    recipe.numberOfStarWords = ThemesConfig::GetDifficultySetting(Difficulty::Hard).nStarWord;
    recipe.difficulty = Difficulty::Hard;
    recipe.rewardID = "COINS_20";
    recipe.boardCombinaisonMode = BoardCombinaisonMode::TimeLimitedWord;
    // A limit for each word, not for the whole board.
    recipe.timeLimit = rules.secondsPerWord;
    // The usable words depend on the size, so the rules have to be chosen first.
    recipe.SetForcedWords(theme.GetUsableWords(rules.size));
    recipe.SetForcedSubtitle(theme.GetTitle());
    return recipe;
}

// Takes the theme by value: the coroutine keeps its own copy, and the caller's may go while the
// board is generated.
BoardTask GetBoardConfig(ThemeDefinition theme) {
    co_return co_await BoardGenerator::GenerateBoardAsync(GetJSONBoardConfig(theme),
                                                          Common::ApplicationPlayToken::Token());
}

}  // namespace Vellamir::WordSearch::GeniusConfig
