/*
 * Covers the way from a theme to a playable board, for normal and Genius play: board ids, recipes,
 * difficulty, time limits and the coins paid on completion. The fixture parses two small themes,
 * one visible and one hidden with a price, and the tests look them up through the static functions
 * of ThemesConfig and GeniusConfig. Saved choices such as the difficulty are set through UserDatas
 * before a board is requested.
 */
#include "Engine/Text/Localization.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/GameDataTest.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

using testing::ElementsAre;

class ThemesConfigTest : public Testing::GameDataTest {
protected:
    ThemesConfigTest() {
        // The empty French word list makes a French recipe fall back on the common words while
        // still using the French title.
        ThemesConfig::Instance()->ParseConfig({.content = R"([
            {"id": "animals", "title": "Animals", "title_fr": "Animaux", "words_fr": [],
             "words": ["cat", "lion", "ñus", "crocodile", "chimpanzee", "lion", "ñandú"]},
            {"id": "hidden", "isInvisible": true, "unlockType": "coin", "unlockValue": "225"}])"});
    }

    static const ThemeDefinition& Animals() { return *ThemesConfig::FindThemeDefinition("animals"); }
};

TEST_F(ThemesConfigTest, BoardIdsLeadBackToTheirThemeEvenAnInvisibleOne) {
    EXPECT_THAT(ThemesConfig::GetThemeDefinitions(false), ElementsAre(Animals()));
    EXPECT_EQ(ThemesConfig::GetBoardId(Animals(), Difficulty::Medium), "animals_Medium");
    EXPECT_EQ(ThemesConfig::GetDifficultyFromBoardId("animals_Medium"), Difficulty::Medium);
    EXPECT_EQ(GeniusConfig::GetThemeDefinitionFromBoardId("hidden_Genius").id, "hidden");

    // One id lacks a suffix, one has a part too many and one names an unknown theme.
    for (const std::string id : {"animals", "animals_Genius_2", "plants_Easy"}) {
        EXPECT_THAT([&] { ThemesConfig::GetThemeDefinitionFromBoardId(id); }, FailsWith("Invalid boardId: " + id));
    }
    EXPECT_THROW(ThemesConfig::GetDifficultyFromBoardId("animals_Genius"), Engine::ArgumentError);
}

TEST_F(ThemesConfigTest, ARecipeTakesTheUsableWordsAndTheTitleOfTheLanguage) {
    Engine::Localization::SetCurrentLanguageCode("fr");
    const JSONBoardConfig recipe = ThemesConfig::GetJSONBoardConfig(Animals(), Difficulty::Easy);
    // The three-letter cat and ñus are left out, and so is chimpanzee, whose ten letters exceed
    // both sides of the 8 by 9 board, while the nine of crocodile fit. The second lion is dropped,
    // and ñandú loses its accents.
    EXPECT_THAT(recipe.Words(), ElementsAre("lion", "crocodile", "nandu"));
    EXPECT_EQ(std::tuple(recipe.id, recipe.title, recipe.Subtitle(), recipe.size, recipe.maxNbWords, recipe.rewardID),
              std::tuple("animals_Easy", "Themes - Easy", "Animaux", Vector2Short(8, 9), 10, "COINS_5"));
}

TEST_F(ThemesConfigTest, ABoardIsMadeAtTheSavedDifficultyOrElseEasy) {
    // "Extreme" is no known difficulty, so the saved text is ignored instead of failing.
    for (const auto& [saved, id] : {std::pair{"Hard", "animals_Hard"}, {"Extreme", "animals_Easy"}}) {
        UserDatas::SetCurrentDifficulty(saved);
        EXPECT_EQ(Await(ThemesConfig::GetBoardConfig(Animals()))->ID(), id);
    }
}

TEST_F(ThemesConfigTest, TheFirstGeniusBoardIsGentler) {
    const auto first = Await(GeniusConfig::GetBoardConfig(Animals()));
    EXPECT_EQ(std::tuple(first->ID(), first->Size(), first->Time(), first->CombinaisonMode()),
              std::tuple("animals_Genius", Engine::Vector2Int(9, 9), 60, BoardCombinaisonMode::TimeLimitedWord));

    // The stored first-time state decides which settings apply. Once it is SKIPPED the board grows
    // from 9 by 9 to 11 by 12 and the time per word halves from 60 to 30.
    UserDatas::SetGeniusFTUEState(GameModesFTUEState::SKIPPED);
    const JSONBoardConfig later = GeniusConfig::GetJSONBoardConfig(Animals());
    EXPECT_EQ(std::tuple(later.size, later.maxNbWords, later.timeLimit), std::tuple(Vector2Short(11, 12), 20, 30));
}

TEST_F(ThemesConfigTest, CompletingABoughtThemePaysAShareOfItsPrice) {
    // A copy, so that changing the price below leaves the shared definition alone.
    ThemeDefinition bought = *ThemesConfig::FindThemeDefinition("hidden");
    // A free theme pays fixed amounts; a bought one pays 50, 75 or 100 percent of its price. For
    // 225 that is 112.5, paid as 112, and 168.75, paid as 169, so neither cutting off the fraction
    // nor rounding halves up would pass.
    for (const auto& [difficulty, free, paid] :
         {std::tuple{Difficulty::Easy, 100, 112}, {Difficulty::Medium, 200, 169}, {Difficulty::Hard, 300, 225}}) {
        EXPECT_EQ(ThemesConfig::GetCoinAmountForThemeCompletion(Animals(), difficulty), free);
        EXPECT_EQ(ThemesConfig::GetCoinAmountForThemeCompletion(bought, difficulty), paid);
    }
    bought.unlockValue = "cheap";
    EXPECT_THROW(ThemesConfig::GetCoinAmountForThemeCompletion(bought, Difficulty::Easy), Engine::FormatError);
}

}  // namespace
}  // namespace Vellamir::WordSearch
