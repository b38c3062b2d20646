#include "WordSearch/DailyChallenge/DailyBoardRecipe.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Device/Application.h"
#include "Engine/Text/Format.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Datas/ForCurrentLanguage.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Log = Common::Log;

struct Translated {
    const char* en;
    const char* fr;
    const char* es;
    const char* pt;

    std::string Current() const { return ForCurrentLanguage(en, fr, es, pt); }
};

struct FirstBoardWord {
    Vector2Short start;
    WordDirection direction;
    Translated word;
};

constexpr Translated FirstBoardSubtitle{"Birthday", "Anniversaire", "Cumpleaños", "Aniversário"};
// A word has the same number of letters in all four languages, because start and direction are
// shared: CARD, JOIE, GOZO and BOLO all run from (1, 6) to (4, 3). Rows count downwards, and no
// two words share a cell, so a word can be replaced by another of its length. Count letters, not
// bytes: LISTÓN has six.
constexpr std::array<FirstBoardWord, 8> FirstBoardWords{{
    {{0, 0}, WordDirection::DownRight, {"PRESENT", "CADEAUX", "REGALOS", "SORRISO"}},
    {{2, 0}, WordDirection::Right, {"BOX", "DON", "DAR", "SOL"}},
    {{7, 0}, WordDirection::Down, {"SURPRISE", "SURPRISE", "SORPRESA", "SURPRESA"}},
    {{1, 3}, WordDirection::DownRight, {"BOW", "JEU", "PAZ", "PAZ"}},
    {{0, 5}, WordDirection::UpRight, {"GIVING", "GAGNER", "FIESTA", "RISADA"}},
    {{6, 5}, WordDirection::Up, {"RIBBON", "PAQUET", "LISTÓN", "AMIGOS"}},
    {{1, 6}, WordDirection::UpRight, {"CARD", "JOIE", "GOZO", "BOLO"}},
    {{0, 7}, WordDirection::Right, {"TOKEN", "COEUR", "RISAS", "FESTA"}},
}};

std::optional<ThemeDefinition> ThemeOf(const DailyChallengeConfig& challenge) {
    if (const ThemeDefinition* theme = ThemesConfig::FindThemeDefinition(challenge.themeID)) return *theme;

    const std::vector<ThemeDefinition> themes = ThemesConfig::GetThemeDefinitions(true);
    if (themes.empty()) {
        Log::Error("There is no theme to draw a challenge from. Action: add themes to themesConfig");
        return std::nullopt;
    }
    Log::Exception(
        Error("Theme with id \"" + challenge.themeID +
              "\" not found. Falling back to random theme. Action: edit challengeChainConfig to use a valid theme id"));
    return themes[Random::Shared().Range(0, static_cast<int>(themes.size()))];
}

void ApplyFallbacks(DailyChallengeConfig& challenge) {
    // One missing side replaces both: 10 by 0 becomes the whole fallback size, not 10 by the
    // fallback height.
    if (challenge.width <= 0 || challenge.height <= 0) {
        challenge.width = GameSettings::BoardSizeFallback().x;
        challenge.height = GameSettings::BoardSizeFallback().y;
        Log::Exception(
            Error(Format("Board size has not been specified for challenge config. Using fallback value: ({0}, {1}). "
                         "Action: add width/height property to challengeConfig",
                         challenge.width, challenge.height)));
    }
    // This comes after the size, because the fallback count is computed from the width and height
    // just settled.
    if (challenge.nWord <= 0) {
        challenge.nWord = GameSettings::GetNWordFallback(Vector2(challenge.width, challenge.height));
        Log::Exception(
            Error(Format("nWord has not been specified for challenge config. Compute fallback value from board size: "
                         "{0} nWord. Action: add nWord property to challengeConfig",
                         challenge.nWord)));
    }
}

// Builds the id from an amount that ALLOWED_COINS_AMOUNT lists, whatever the config says: an
// unlisted one gives way to the last entry for the final challenge and to the first for the
// others. If 50 is listed, it gives COINS_50.
std::string RewardID(const DailyChallengeChainConfig& config, bool isLast) {
    constexpr auto& Allowed = DailyChallengeScreen::ALLOWED_COINS_AMOUNT;
    const int configured = isLast ? config.finalCoinAmount : config.basicCoinAmount;
    const int substitute = isLast ? Allowed.back() : Allowed.front();
    return Format("COINS_{0}", std::ranges::count(Allowed, configured) > 0 ? configured : substitute);
}

void MakeFirstBoard(JSONBoardConfig& recipe) {
    recipe.configurationName = "daily-ftue-hardcoded-" + Application::Info().version;
    // The fixed layout needs this size in place of the configured one: SURPRISE alone fills column
    // 7 from row 0 to row 7.
    recipe.size = {8, 8};
    recipe.SetForcedSubtitle(FirstBoardSubtitle.Current());
    recipe.boardMode = BoardMode::OneWordAtATime;
    recipe.blocksFillRatio = 0.5F;

    JSONBoardConfig::Layout layout;
    for (const auto& [start, direction, word] : FirstBoardWords) {
        layout.push_back({.word = word.Current(), .startPosition = start, .direction = direction});
    }
    recipe.SetForcedManualWordsConfig(layout);
}

void MakeThemedBoard(JSONBoardConfig& recipe, const DailyChallengeConfig& challenge, const ThemeDefinition& theme) {
    recipe.configurationName = ThemesConfig::ConfigurationName();
    recipe.SetForcedSubtitle(theme.GetTitle());
    recipe.boardMode = challenge.mode;
    recipe.boardCombinaisonMode = challenge.combinaisonMode;
    recipe.timeLimit = challenge.time;
    recipe.blocksFillRatio = challenge.blocksFillRatio;
    if (challenge.mode == BoardMode::MysteryWords) {
        // One count for each wanted word, even if the theme has fewer words to give.
        recipe.lettersInMysteryWords.resize(challenge.nWord);
        for (int& hidden : recipe.lettersInMysteryWords) hidden = Random::Shared().Range(3, 6);
    }
}

}  // namespace

std::optional<JSONBoardConfig> MakeDailyBoardRecipe(DailyChallengeChainConfig& config, int index) {
    if (index >= std::ssize(config.dailyChallenges)) {
        Log::Error(
            "Current Challenge Index is out of config challenges. Action: You should try to start Challenge in this "
            "case");
        return std::nullopt;
    }
    // A reference, so that what ApplyFallbacks fills in stays in the caller's config and is not
    // logged again on the next call.
    DailyChallengeConfig& challenge = config.dailyChallenges[index];
    // Looked up before the fallbacks, so a failure here leaves config as it was.
    const std::optional<ThemeDefinition> theme = ThemeOf(challenge);
    if (!theme) return std::nullopt;
    ApplyFallbacks(challenge);

    JSONBoardConfig recipe;
    recipe.index = index;
    recipe.id = Format("challenge_{0}", index + 1);
    recipe.title = Format("Challenge {0}", index + 1);
    recipe.algoTimeoutInMilliseconds = JSONBoardConfig::StandardTimeoutInMilliseconds;
    recipe.difficulty = Difficulty::Medium;
    recipe.rewardID = RewardID(config, index + 1 == std::ssize(config.dailyChallenges));
    recipe.size = Vector2Short(Vector2Int(challenge.width, challenge.height));

    // The words are chosen for the repaired size. Shuffling before the cut varies the choice: of
    // 30 words and an nWord of 10, any 10 may stay. A shorter list is kept whole.
    std::vector<std::string> words = theme->GetUsableWords(recipe.size);
    Random::Shared().Shuffle(words);
    if (std::ssize(words) > challenge.nWord) words.resize(challenge.nWord);
    recipe.SetForcedWords(words);

    // This has to follow the steps above, because MakeFirstBoard overwrites the size that they set
    // and use.
    if (UserDatas::DailyFTUEState() == GameModesFTUEState::TODO) {
        MakeFirstBoard(recipe);
    } else {
        MakeThemedBoard(recipe, challenge, *theme);
    }
    return recipe;
}

}  // namespace Vellamir::WordSearch
