/*
 * Holds the list of themes and turns a theme and a difficulty into a board id, a recipe for the
 * board generator and a completion reward. `ParseConfig` has to store the list first, as the
 * lookups go through `Themes()`, which throws without one. A board id is the theme id and the
 * difficulty name joined by "_", and the methods that take a board id split it again.
 * `GetBoardConfig` uses the difficulty saved in `UserDatas`, while the other methods are told
 * theirs.
 */
#include "WordSearch/Themes/ThemesConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Application.h"
#include "Engine/Json/Json.h"
#include "Engine/Text/Strings.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {
namespace {

constexpr int MinHiddenLetters = 3;
constexpr int MaxHiddenLetters = 5;

std::vector<int> DrawHiddenLetterCounts(int nWord) {
    std::vector<int> counts(nWord);
    // The upper end of the range is excluded, so the + 1 makes 5 possible beside 3 and 4. For no
    // words the list is empty, which is the case for all three settings below, as they leave the
    // secret and mystery counts at 0.
    for (int& count : counts) count = Engine::Random::Shared().Range(MinHiddenLetters, MaxHiddenLetters + 1);
    return counts;
}

[[noreturn]] void ThrowInvalidBoardId(const std::string& boardId) {
    throw Engine::Error("Invalid boardId: " + boardId);
}

std::vector<std::string> SplitBoardId(const std::string& boardId) {
    std::vector<std::string> names = Engine::Strings::Split(boardId, '_');
    // Exactly one "_" is accepted: "animals_Easy" gives two names, while "sea_animals_Easy" gives
    // three and is refused.
    if (names.size() != 2) ThrowInvalidBoardId(boardId);
    return names;
}

}  // namespace

// The entries must stand in the order of the `Difficulty` enumerators, because
// `GetDifficultySetting` uses the enumerator's value as the index. Counts that are not named here
// keep their default of 0.
constexpr std::array<DifficultySetting, 3> ThemesConfig::difficultySettings{{
    {.difficulty = Difficulty::Easy,
     .title = "Easy",
     .size = {8, 9},
     .maxNbWords = 10,
     .nStarWord = PER_GAME_N_STARS_WORD[0],
     .color = {0, 1, 0, 1},
     .nbWinsToCompleteTheme = 5,
     .themeCompletionCoinRewardIfNoCost = 100,
     .themeCompletionCoinRewardFromCostMultiplier = 0.5F},
    {.difficulty = Difficulty::Medium,
     .title = "Medium",
     .size = {9, 10},
     .maxNbWords = 14,
     .nStarWord = PER_GAME_N_STARS_WORD[1],
     .color = Engine::Color::Hex(0xFFEB04),
     .nbWinsToCompleteTheme = 15,
     .themeCompletionCoinRewardIfNoCost = 200,
     .themeCompletionCoinRewardFromCostMultiplier = 0.75F},
    {.difficulty = Difficulty::Hard,
     .title = "Hard",
     .size = {11, 12},
     .maxNbWords = 17,
     .nStarWord = PER_GAME_N_STARS_WORD[2],
     .color = {1, 0, 0, 1},
     .nbWinsToCompleteTheme = 30,
     .themeCompletionCoinRewardIfNoCost = 300,
     .themeCompletionCoinRewardFromCostMultiplier = 1},
}};

const DifficultySetting& ThemesConfig::GetDifficultySetting(Difficulty difficulty) {
    // An enum variable can hold a number that no enumerator has, and that would index past the
    // array.
    if (!Engine::IsEnumerator(difficulty)) {
        throw Engine::KeyNotFoundError("There is no difficulty " + Engine::EnumName(difficulty));
    }
    return difficultySettings[static_cast<std::size_t>(difficulty)];
}

Difficulty ThemesConfig::SavedDifficulty() {
    // A saved name that matches no difficulty counts as Easy.
    return Engine::ParseEnum<Difficulty>(UserDatas::CurrentDifficulty()).value_or(Difficulty::Easy);
}

void ThemesConfig::ParseConfig(const Common::ConfigWithDownloadableContent& config) {
    Common::Log::Info(fmt::format("Parsing config file with themesConfig.name = {}...", config.name));
    // Replaces the whole list, so theme pointers and references obtained earlier must not be used
    // after this call.
    themeDefinitions_ = Engine::FromJson<std::vector<ThemeDefinition>>(config.content.value_or(""));
    Common::Log::Info("Successfully parsed config file.");
}

const std::vector<ThemeDefinition>& ThemesConfig::Themes() {
    const auto& themes = Instance()->themeDefinitions_;
    // Tests whether a list was stored, not whether it has entries: a loaded list without themes is
    // returned as it is.
    if (themes) return *themes;
    throw Engine::InvalidOperationError("ThemesConfig not initialized. Action: call ThemesConfig.Initialize()");
}

std::vector<ThemeDefinition> ThemesConfig::GetThemeDefinitions(bool returnInvisible) {
    // A copy, so that dropping the invisible themes leaves the shared list complete for lookups by
    // id.
    std::vector<ThemeDefinition> themes = Themes();
    if (!returnInvisible) std::erase_if(themes, [](const ThemeDefinition& theme) { return theme.isInvisible; });
    return themes;
}

const ThemeDefinition* ThemesConfig::FindThemeDefinition(std::string_view themeId) {
    const auto& themes = Themes();
    // Searches invisible themes too, and the first match wins if an id occurs twice. The returned
    // pointer leads into the shared list.
    const auto theme = std::ranges::find(themes, themeId, &ThemeDefinition::id);
    return theme == themes.end() ? nullptr : &*theme;
}

std::string ThemesConfig::GetBoardId(const ThemeDefinition& theme, Difficulty difficulty) {
    // Uses the enumerator's name and not the setting's title, because `GetDifficultyFromBoardId`
    // parses it back as an enumerator.
    return theme.id + "_" + Engine::EnumName(difficulty);
}

const ThemeDefinition& ThemesConfig::GetThemeDefinitionFromBoardId(const std::string& boardId) {
    // The split names live until the end of this statement, which is long enough for the view that
    // `FindThemeDefinition` takes.
    const ThemeDefinition* theme = FindThemeDefinition(SplitBoardId(boardId)[0]);
    if (!theme) ThrowInvalidBoardId(boardId);
    return *theme;
}

Difficulty ThemesConfig::GetDifficultyFromBoardId(const std::string& boardId) {
    // Copied out, since the vector it comes from is gone after this line.
    const std::string name = SplitBoardId(boardId)[1];
    if (const auto difficulty = Engine::ParseEnum<Difficulty>(name)) return *difficulty;
    throw Engine::ArgumentError(fmt::format("The board id {} names no difficulty", boardId));
}

std::string ThemesConfig::ConfigurationName() {
    // Contains the application's version, so boards made by different versions carry different
    // configuration names.
    return "themes-bundled-v" + Engine::Application::Info().version;
}

JSONBoardConfig ThemesConfig::GetJSONBoardConfig(const ThemeDefinition& theme, Difficulty difficulty) {
    const DifficultySetting& setting = GetDifficultySetting(difficulty);
    JSONBoardConfig recipe;
    recipe.index = -1;
    recipe.id = GetBoardId(theme, difficulty);
    recipe.configurationName = ConfigurationName();
    recipe.algoTimeoutInMilliseconds = JSONBoardConfig::StandardTimeoutInMilliseconds;
    recipe.title = fmt::format("Themes - {}", setting.title);
    recipe.size = setting.size;
    recipe.maxNbWords = setting.maxNbWords;
    recipe.nNonListedWord = setting.nNonListedWord;
    // Drawn afresh at each call, so two recipes for the same theme and difficulty can differ once
    // a setting asks for such words.
    recipe.lettersInMysteryWords = DrawHiddenLetterCounts(setting.nMysteryWord);
    recipe.lettersInSecretWords = DrawHiddenLetterCounts(setting.nSecretWord);
    recipe.numberOfStarWords = setting.nStarWord;
    recipe.difficulty = difficulty;
    // `GetDifficultySetting` has already thrown for an unknown difficulty, so the index is that of
    // a real enumerator. The array needs an entry for each one, in the same order.
    recipe.rewardID = PER_GAME_REWARD_IDS[static_cast<std::size_t>(difficulty)];
    // Words and subtitle are taken in the language current at this moment, so a recipe does not
    // follow a later change of language.
    recipe.SetForcedWords(theme.GetUsableWords(setting.size));
    recipe.SetForcedSubtitle(theme.GetTitle());
    return recipe;
}

// The theme is taken by value because a coroutine keeps its parameters in its own frame. A
// reference could outlive the caller's object while the task is suspended.
BoardTask ThemesConfig::GetBoardConfig(ThemeDefinition theme) {
    co_return co_await BoardGenerator::GenerateBoardAsync(GetJSONBoardConfig(theme, SavedDifficulty()),
                                                          Common::ApplicationPlayToken::Token());
}

int ThemesConfig::GetCoinAmountForThemeCompletion(const ThemeDefinition& theme, Difficulty difficulty) {
    const DifficultySetting& setting = GetDifficultySetting(difficulty);
    // Only a theme bought with coins pays in proportion to its price: at Medium a price of 200
    // gives 200 * 0.75 = 150. Open themes and those unlocked by level pay the fixed amount, which
    // is 200 at Medium.
    if (theme.unlockType != "coin") return setting.themeCompletionCoinRewardIfNoCost;
    // Throws `FormatError` when the price is not a number, so a faulty theme definition surfaces
    // here.
    const auto price = static_cast<float>(theme.ParseUnlockValue());
    return Engine::RoundToInt(price * setting.themeCompletionCoinRewardFromCostMultiplier);
}

}  // namespace Vellamir::WordSearch
