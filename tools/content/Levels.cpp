/*
 * Turns the rows of the level and layout tables, together with the themes, into a JSON array with
 * one recipe per level. BuildLevels checks the numbering, fills the recipe from the level's
 * columns and leaves the words to AddWords, which writes them for each language, either from the
 * theme or from the placements in the layout table. A wrong number, an unknown theme or direction,
 * or clashing twists end the build with an AssetError that names the row.
 */
#include "content/Levels.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "content/Languages.h"

namespace Vellamir::Content {
namespace {

/// In the order of the numbers that the game gives them.
constexpr std::array<std::string_view, 8> Directions{"Up",   "UpRight",  "Right", "DownRight",
                                                     "Down", "DownLeft", "Left",  "UpLeft"};

std::string TextOr(const Row& row, const std::string& column, const std::string& fallback) {
    return row.Text(column).empty() ? fallback : row.Text(column);
}

// The result refers into `themes`, which must outlive it.
const Theme& ThemeOf(const Row& level, const std::vector<Theme>& themes) {
    const auto theme = std::ranges::find(themes, level.Text("Theme"), &Theme::name);
    if (theme == themes.end()) throw AssetError(level.place, "there is no theme " + level.Text("Theme"));
    return *theme;
}

/// A board has at most one twist, and which one follows from the column that is filled in.
std::string CombinationOf(const Row& level) {
    constexpr std::array<std::array<const char*, 2>, 3> Twists{{{"BlockPercent", "BlocksOnTheGrid"},
                                                                {"BoardSeconds", "TimeLimitedGlobal"},
                                                                {"WordSeconds", "TimeLimitedWord"}}};
    std::string combination = "None";
    // A column counts as filled in when it is not 0. BoardSeconds 90 alone gives
    // TimeLimitedGlobal; with BlockPercent 20 as well, the name is already BlocksOnTheGrid when
    // the seconds are reached, and the row is refused.
    for (const auto& [column, name] : Twists) {
        if (level.Integer(column) == 0) continue;
        if (combination != "None") throw AssetError(level.place, "blocks and the two time limits exclude each other");
        combination = name;
    }
    return combination;
}

Json PlacedWord(const Row& placement, const Language& language) {
    const auto direction = std::ranges::find(Directions, placement.Text("Direction"));
    if (direction == Directions.end()) {
        throw AssetError(placement.place, "there is no direction " + placement.Text("Direction"));
    }
    // The direction is written as its index in Directions, so "Right" becomes 2. Reordering that
    // array would turn the words on the board.
    return {{"word", placement.Text(language.column)},
            {"startPosition", {{"x", placement.Integer("Column")}, {"y", placement.Integer("Row")}}},
            {"direction", direction - Directions.begin()},
            {"type", 0},
            {"nSpecialLetters", 0}};
}

void AddWords(Json& recipe, const Row& level, const std::vector<Row>& layouts, const Theme& theme) {
    for (const auto& language : Languages) {
        Json layout = Json::array();
        std::vector<std::string> placedWords;
        for (const auto& placement : layouts) {
            // Placements of all levels share one table, so those of other levels are passed over.
            if (placement.Integer("Level") != level.Integer("Level")) continue;
            layout.push_back(PlacedWord(placement, language));
            placedWords.push_back(placement.Text(language.column));
        }

        const Wording& wording = theme.wordings.at(language.code);
        recipe[fmt::format("subtitle_{}", language.code)] = wording.title;
        // A single placement is enough to replace the theme's whole list, so that the listed words
        // are those on the board.
        recipe[fmt::format("words_{}", language.code)] = layout.empty() ? wording.words : placedWords;
        // The layout is stored as JSON text inside the recipe, and the key is absent when no word
        // is placed.
        if (!layout.empty()) recipe[fmt::format("manualWordsConfig_{}", language.code)] = layout.dump();
    }
}

}  // namespace

Json BuildLevels(const std::vector<Row>& levels, const std::vector<Row>& layouts, const std::vector<Theme>& themes) {
    Json recipes = Json::array();
    for (const auto& level : levels) {
        // The game numbers levels by position, so a gap would silently shift every unlock after it.
        const int number = static_cast<int>(recipes.size()) + 1;
        // After two recipes the next row must be level 3, so a duplicate or a row out of order is
        // refused as well as a gap.
        if (level.Integer("Level") != number) throw AssetError(level.place, fmt::format("expected level {}", number));

        // Adding the two time limits is sound because CombinationOf refuses a row that has both,
        // so at least one of them is 0. The blocks go from percent to a ratio: 30 becomes 0.3.
        Json recipe{{"size", fmt::format("{}x{}", level.Integer("Rows"), level.Integer("Columns"))},
                    {"maxNbWords", level.Integer("Words")},
                    {"difficulty", level.Text("Difficulty")},
                    {"numberOfStarWords", level.Integer("Star")},
                    {"lettersInSecretWords", level.Integers("Secret")},
                    {"lettersInMysteryWords", level.Integers("Mystery")},
                    {"nNonListedWord", level.Integer("NonListed")},
                    {"boardMode", TextOr(level, "Mode", "Normal")},
                    {"boardCombinaisonMode", CombinationOf(level)},
                    {"timeLimit", level.Integer("BoardSeconds") + level.Integer("WordSeconds")},
                    {"blocksFillRatio", level.Integer("BlockPercent") / 100.0},
                    {"rewardID", level.Text("Reward")},
                    {"rewardProgressionType", TextOr(level, "Milestone", "Normal")}};
        AddWords(recipe, level, layouts, ThemeOf(level, themes));
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

}  // namespace Vellamir::Content
