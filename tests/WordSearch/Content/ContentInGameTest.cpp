// The shipped content, as the game's own catalogues load it and its generator plays it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Common/Configs/LocalConfigData.h"
#include "Engine/Core/Enum.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Text/Localization.h"
#include "Support/EngineTest.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"
#include "WordSearch/Datas/Rewards/Reward.h"
#include "WordSearch/Datas/Rewards/RewardAssets.h"
#include "WordSearch/Game/Boosters/BoosterTutorialConfig.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Startup/LocalizationConfigLoader.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

/// Empty when there is no such file.
std::string ContentsOf(const std::filesystem::path& file) {
    // A file that did not open gives no characters, so the text stays empty. A file that exists
    // but is empty looks the same to callers.
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

class ContentInGameTest : public Testing::EngineTest {
protected:
    // All the assets are registered before the first Instance() call asks for one. The loaders
    // then run one after another, each awaited before the next begins.
    ContentInGameTest() {
        using Engine::Resources::AddAsset;
        AddRewardAssets();
        AddAsset<GameSettings>("GameSettings", ConfigureGameSettings);
        AddAsset<ThemesConfig>("ThemesConfig");
        AddAsset<LevelConfigsManager>("LevelConfigsManager");
        AddAsset<LocalizationConfigLoader>("LocalizationConfigLoader");
        AddAsset<Common::LocalConfigData>("LocalConfigData", Common::LocalConfigData::LoadShipped);

        Await(LocalizationConfigLoader::Instance()->Initialize());
        Await(ThemesConfig::Instance()->Initialize());
        Await(LevelConfigsManager::Instance()->Initialize());
    }
};

TEST_F(ContentInGameTest, EveryLevelHasARewardWithAPictureAndTranslatedTexts) {
    const auto terms = Engine::Localization::Terms();
    // Holds the translated texts and not their keys, so a shown text that matches no translation
    // exactly is taken as a missing term.
    std::set<std::string> texts;
    for (const auto& term : terms) texts.insert(Engine::Localization::Translate(term));

    std::set<std::string> backgrounds;
    for (const auto& level : LevelConfigsManager::Instance()->AllLevelConfigs()) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}, reward {}", level->ID(), level->RewardID()));
        const auto reward = level->GetReward();
        // The checks below read through the reward, so the test stops here if there is none.
        ASSERT_TRUE(reward);
        const std::string& picture = reward->image.Name();
        // Names that start with icon: or emoji: need no file. Any other name has to be an SVG in
        // the art folder, so "beach" would need art/beach.svg.
        EXPECT_TRUE(picture.starts_with("icon:") || picture.starts_with("emoji:") ||
                    std::filesystem::exists(info.dataFolder / "art" / (picture + ".svg")))
            << "there is no picture " << picture;

        const std::string name = reward->AsLocalizedString();
        // A reward without a description falls back to its name, which is then simply checked
        // twice.
        for (const auto& text : {name, reward->TryGetDescription().value_or(name)}) {
            EXPECT_TRUE(texts.contains(text)) << "there is no term " << text;
        }
        if (reward->Type() == RewardType::BACKGROUND) backgrounds.insert(picture);
    }
    // The set counts different pictures, so a background given at two levels counts once.
    EXPECT_GE(backgrounds.size(), 6U);
}

TEST_F(ContentInGameTest, TheBoostersArriveOneByOneBeforeTheFirstMode) {
    BoosterTutorialConfig boosters;
    ConfigureBoosterTutorial(boosters);
    const auto levels = LevelConfigsManager::Instance()->AllLevelConfigs();
    // Takes the first match in list order as the earliest mode, which relies on the levels being
    // listed in ascending order.
    const auto firstMode =
        std::ranges::find_if(levels, [](const auto& level) { return level->RewardID().starts_with("MODE_"); });
    ASSERT_NE(firstMode, levels.end()) << "assets/levels.csv";

    std::set<int> taken;
    for (const auto& step : boosters.Steps()) {
        SCOPED_TRACE(Engine::EnumName(step.boosterType));
        EXPECT_TRUE(taken.insert(step.level).second) << "level " << step.level << " has another booster";
        // Together with the next check this leaves the levels from 2 up to the one before the
        // first mode. If that mode came at level 10, boosters could arrive at 2 to 9.
        EXPECT_GE(step.level, 2) << "the first level teaches the selection alone";
        EXPECT_LT(step.level, (*firstMode)->ID()) << "the mode would steal its level's attention";
    }
    // Counts distinct levels, so it also fails if two boosters share one.
    EXPECT_EQ(taken.size(), 3U);
}

TEST_F(ContentInGameTest, EveryCollectionItemIsASkinOrAColourWithItsPictures) {
    CustomHighlighters skins;
    ConfigureCustomHighlighters(skins);
    CustomInterfaceColors colors;
    ConfigureCustomInterfaceColors(colors);
    // The items are JSON text inside a JSON file, so they are parsed twice: first the descriptor,
    // then its content.
    const Engine::Json descriptor = Engine::Json::parse(ContentsOf(info.dataFolder / "collectionsConfig.json"));
    std::set<std::string> items;
    for (const auto& item : Engine::Json::parse(descriptor.at("content").get<std::string>())) {
        items.insert(item.at("id"));
    }
    const auto listed = [&](const std::string& id) { return items.contains(id); };
    const auto pictureOf = [&](const Engine::Sprite& sprite) {
        return ContentsOf(info.dataFolder / "art" / (sprite.Name() + ".svg"));
    };

    std::set<std::string> skinIds, tiles;
    for (const HighlighterDatas& skin : skins.highlighterTexturesGroup) {
        SCOPED_TRACE(skin.id);
        skinIds.insert(skin.id);
        // A skin has to be obtainable: earned through the collections, owned from the start or
        // received as the gift.
        EXPECT_TRUE(listed(skin.id) || skin.id == skins.InitialHighlighterId() || skin.id == skins.GiftHighlighterId())
            << "nothing gives this skin";
        for (const Engine::Sprite* picture : {&skin.icon, &skin.iconLocked, &skin.preview}) {
            EXPECT_NE(pictureOf(*picture), "") << "there is no picture " << picture->Name();
        }
        // The next line takes the first texture, so an empty list has to stop the test here.
        ASSERT_FALSE(skin.texturesDatas.empty());
        const std::string tile = pictureOf(skin.texturesDatas[0].texture);
        // The file contents are compared and not the names, so two skins with copies of one tile
        // under different names fail as well.
        EXPECT_TRUE(tile != "" && tiles.insert(tile).second) << "the tile is missing or another skin's";
    }
    std::set<std::string> colorIds;
    for (const ColorGroup& color : colors.interfaceColorsGroup) colorIds.insert(color.id);

    // The opposite direction of the check on skins: an item in the collections that the game does
    // not know would be a prize with nothing behind it.
    for (const std::string& item : items) {
        EXPECT_TRUE(skinIds.contains(item) || colorIds.contains(item))
            << "assets/collections.csv, entry " << item << ": the game has no such skin or colour";
    }
    // With the check that every skin has a source, this keeps the given skins and the earned ones
    // apart.
    for (const std::string& id : {skins.InitialHighlighterId(), skins.GiftHighlighterId()}) {
        EXPECT_FALSE(listed(id)) << id << " is given, not earned";
    }
    EXPECT_TRUE(colorIds.contains(colors.InitialInterfaceColorId()));
    // These totals have to change with the catalogue. As the ids are in sets, one used twice
    // lowers the count.
    EXPECT_EQ(skinIds.size(), 7U);
    EXPECT_EQ(colorIds.size(), 6U);
}

class ContentGenerationTest : public ContentInGameTest, public testing::WithParamInterface<const char*> {
protected:
    // The base class has already loaded the content when the language is switched, so the
    // catalogues have to choose the words when a recipe is asked for and not while loading.
    ContentGenerationTest() { Engine::Localization::SetCurrentLanguageCode(GetParam()); }

    /// A virtual clock buys far less searching than a player's device does, so what passes here has room to spare.
    static void ExpectAGoodBoard(const JSONBoardConfig& recipe) {
        Engine::WorkClock workClock(Engine::Workers::VirtualTick);
        const auto board =
            BoardGenerator::Run({recipe, GameSettings::BoardEvaluator(), true, Engine::Random::Shared().Fork()},
                                workClock)
                .board;

        // The count is a ceiling: the 14 words of a medium theme board have about as many letters as it has cells.
        EXPECT_GE(board->GetWordAmount() * 3, recipe.maxNbWords * 2)
            << "only " << board->GetWordAmount() << " of " << recipe.maxNbWords << " words fit";
        // Star words have no such margin: the board has to hold exactly the number requested.
        EXPECT_EQ(board->GetWordAmount(WordType::Star), recipe.numberOfStarWords);
        for (const WordPosition& placed : board->WordPositions()) {
            std::string onGrid;
            for (int i = 0; i < std::ssize(placed.word); ++i) {
                // Rebuilds the word from the grid, one char per cell. This works for plain ASCII
                // letters; an accented one takes several bytes in the word and would make the
                // comparison fail.
                onGrid += static_cast<char>(board->GetCharAt(placed.StartPosition() + placed.IncrementDirection() * i));
            }
            EXPECT_EQ(onGrid, placed.word);
        }
    }
};

TEST_P(ContentGenerationTest, EveryLevelGenerates) {
    const auto levels = LevelConfigsManager::Instance()->AllLevelConfigs();
    // Without this, an empty list would pass with nothing checked.
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}", level->ID()));
        // A recipe with no solution throws. Catching that here records the failure under its level
        // and lets the remaining levels run.
        EXPECT_NO_THROW(ExpectAGoodBoard(level->Recipe()));
    }
}

TEST_P(ContentGenerationTest, EveryThemeGeneratesAtEveryDifficulty) {
    for (const auto& theme : ThemesConfig::GetThemeDefinitions(true)) {
        // Four boards per theme: one for each difficulty and the genius board. The trace below
        // adds the recipe's id, as the title alone would not tell them apart.
        for (const auto& recipe :
             {ThemesConfig::GetJSONBoardConfig(theme, Difficulty::Easy),
              ThemesConfig::GetJSONBoardConfig(theme, Difficulty::Medium),
              ThemesConfig::GetJSONBoardConfig(theme, Difficulty::Hard), GeniusConfig::GetJSONBoardConfig(theme)}) {
            SCOPED_TRACE(fmt::format("assets/themes, theme {}, board {}", theme.title, recipe.id));
            EXPECT_NO_THROW(ExpectAGoodBoard(recipe));
        }
    }
}

// The language code becomes the end of each test's name, so a failure shows "fr" and not an index.
INSTANTIATE_TEST_SUITE_P(Languages, ContentGenerationTest, testing::Values("en", "fr", "es", "pt"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Vellamir::WordSearch
