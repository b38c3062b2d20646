/*
 * Reads board recipes from JSON and checks what they give for a language and a grid size. Words
 * and subtitles are looked up by the current language and fall back to English, while a manual
 * layout belongs to its own language. The words are then sorted by length into small, medium and
 * big, and a random pick draws from these groups. The picks are compared by their lengths, which
 * stay the same whichever words are drawn.
 */
#include <set>

#include "Engine/Json/Json.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Datas/JSONBoardConfig.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch {
namespace {

using testing::ElementsAre;
using JSONBoardConfigTest = Testing::GameDataTest;

TEST_F(JSONBoardConfigTest, ReadsARecipeAndResolvesItForTheLanguage) {
    auto recipe = Engine::FromJson<JSONBoardConfig>(R"({
        "size": "12x11", "difficulty": "Hard", "boardMode": "3", "boardCombinaisonMode": "TimeLimitedWord",
        "rewardID": null, "unknown": 1, "words_en": ["summer"], "words_fr": ["ÉTÉ", "ETE", "Noël"], "words_es": [],
        "subtitle_en": "Seasons", "subtitle_fr": "Saisons",
        "manualWordsConfig_en": "[{\"word\":\"SUN\",\"startPosition\":{\"x\":1,\"y\":2},\"direction\":3,\"type\":4}]"})");
    // The text gives rows before columns, but x holds the columns, so "12x11" becomes (11, 12).
    EXPECT_EQ(recipe.size, Vector2Short(11, 12));
    EXPECT_EQ(recipe.difficulty, Difficulty::Hard);
    // An enum can be written by name, as the difficulty is, or as a number in text: "3" is
    // accepted here.
    EXPECT_EQ(recipe.boardMode, BoardMode::OneWordAtATime);
    EXPECT_EQ(recipe.boardCombinaisonMode, BoardCombinaisonMode::TimeLimitedWord);
    EXPECT_THAT(recipe.ManualWordsConfig().value(),
                ElementsAre(WordPosition{"SUN", {1, 2}, WordDirection::DownRight, WordType::Star}));

    Engine::Localization::SetCurrentLanguageCode("fr");
    // ÉTÉ and ETE are the same word once the accents are gone, so it is kept once. Upper and lower
    // case stay as they are, as Noel shows.
    EXPECT_THAT(recipe.Words(), ElementsAre("ETE", "Noel"));
    EXPECT_EQ(recipe.Subtitle(), "Saisons");
    // There is a layout for English, but it is not used for French: its words would be in the
    // wrong language.
    EXPECT_FALSE(recipe.ManualWordsConfig());

    Engine::Localization::SetCurrentLanguageCode("es");
    // An empty word list counts like a missing one, so Spanish gets the English words.
    EXPECT_THAT(recipe.Words(), ElementsAre("summer"));
    EXPECT_EQ(recipe.Subtitle(), "Seasons");

    // Forced words take the place of the language's list and go through the same reduction, so
    // these two also end up as one.
    recipe.SetForcedWords({"año", "ano"});
    EXPECT_THAT(recipe.Words(), ElementsAre("ano"));
}

TEST_F(JSONBoardConfigTest, RejectsMalformedFields) {
    // 40000 does not fit a signed 16-bit side, and "hard" fails because names are matched with
    // their capitals. The last text is valid JSON outside, but the layout inside its string is cut
    // short.
    for (const char* text : {R"({"size":"12"})", R"({"size":"12xa"})", R"({"size":"40000x2"})",
                             R"({"difficulty":"hard"})", R"({"difficulty":7})", R"({"manualWordsConfig_fr":"[{"})"}) {
        EXPECT_THROW(Engine::FromJson<JSONBoardConfig>(text), Engine::JsonError) << text;
    }
    EXPECT_THAT([] { Engine::FromJson<JSONBoardConfig>(R"({"words_en":"cat"})"); },
                FailsWith("Expected array of strings"));
}

TEST_F(JSONBoardConfigTest, SizeClassesRoundHalvesToEven) {
    struct Case {
        Vector2Short size;
        int small, medium;
    };
    // Three cases are square and two are not. Both sizes with 11 columns give different limits, 5
    // and 8 against 4 and 3, so the number of rows matters too.
    for (const Case& test : {Case{{11, 12}, 5, 8}, {{9, 9}, 4, 6}, {{10, 10}, 4, 7}, {{11, 4}, 4, 3}, {{4, 4}, 2, 3}}) {
        JSONBoardConfig recipe;
        recipe.size = test.size;
        EXPECT_EQ(recipe.GetSmallWordsMaxLetters(), test.small) << test.size.x;
        EXPECT_EQ(recipe.GetMediumWordsMaxLetters(), test.medium) << test.size.x;
    }
}

TEST_F(JSONBoardConfigTest, APickIsBigThenMediumThenSmallWordsToppedUpWithAnyThatFit) {
    struct Case {
        int small, medium, big, wanted;
        std::string lengths;
    };
    // A quarter of 10 is 2.5, which rounds to 2 big and 2 small words and leaves 6 medium; a
    // quarter of 14 is 3.5 and rounds to 4. When a group runs short, others fill the gap: a
    // missing big word gives a seventh medium one, and missing medium words give more small ones.
    // A wanted count of 0 returns all words that fit.
    const Case cases[] = {{9, 9, 9, 10, "8855555533"},
                          {9, 9, 9, 14, "88885555553333"},
                          {9, 9, 1, 10, "8555555533"},
                          {9, 1, 2, 10, "8853333333"},
                          {1, 1, 1, 0, "853"}};
    for (const Case& test : cases) {
        JSONBoardConfig recipe;
        recipe.size = {9, 9};
        recipe.maxNbWords = test.wanted;
        // Ten letters cannot fit on a board of 9 by 9, so this word must not appear in a pick.
        recipe.words_en = {"TENLETTERS"};
        // A letter of two bytes, since lengths are in cells.
        for (const auto& [count, length] : {std::pair{test.small, 3}, {test.medium, 5}, {test.big, 8}}) {
            // The repeated letter after the Ø differs for each i, which keeps words of equal
            // length apart for the duplicate check at the end.
            for (int i = 0; i < count; ++i) recipe.words_en.push_back("Ø" + std::string(length - 1, char('A' + i)));
        }

        const auto pick = recipe.GetRandomWords(Engine::Random::Shared(), 0.25F, 0.25F);
        std::string lengths;
        // The Ø takes two bytes for one cell, so a word has one byte more than it has cells.
        for (const std::string& word : pick) lengths += std::to_string(word.size() - 1);
        EXPECT_EQ(lengths, test.lengths);
        EXPECT_EQ(std::set(pick.begin(), pick.end()).size(), pick.size());
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch
