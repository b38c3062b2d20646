// The shipped content, as the game's own catalogues load it and its generator plays it.

#include <filesystem>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Common/Configs/LocalConfigData.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Text/Localization.h"
#include "Support/EngineTest.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/Datas/Rewards/Reward.h"
#include "WordSearch/Datas/Rewards/RewardAssets.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Startup/LocalizationConfigLoader.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

class ContentInGameTest : public Testing::EngineTest {
protected:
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
    std::set<std::string> texts;
    for (const auto& term : terms) texts.insert(Engine::Localization::Translate(term));

    std::set<std::string> backgrounds;
    for (const auto& level : LevelConfigsManager::Instance()->AllLevelConfigs()) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}, reward {}", level->ID(), level->RewardID()));
        const auto reward = level->GetReward();
        ASSERT_TRUE(reward);
        const std::string& picture = reward->image.Name();
        EXPECT_TRUE(picture.starts_with("icon:") || picture.starts_with("emoji:") ||
                    std::filesystem::exists(info.dataFolder / "art" / (picture + ".svg")))
            << "there is no picture " << picture;

        const std::string name = reward->AsLocalizedString();
        for (const auto& text : {name, reward->TryGetDescription().value_or(name)}) {
            EXPECT_TRUE(texts.contains(text)) << "there is no term " << text;
        }
        if (reward->Type() == RewardType::BACKGROUND) backgrounds.insert(picture);
    }
    EXPECT_GE(backgrounds.size(), 6U);
}

class ContentGenerationTest : public ContentInGameTest, public testing::WithParamInterface<const char*> {
protected:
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
        EXPECT_EQ(board->GetWordAmount(WordType::Star), recipe.numberOfStarWords);
        for (const WordPosition& placed : board->WordPositions()) {
            std::string onGrid;
            for (int i = 0; i < std::ssize(placed.word); ++i) {
                onGrid += static_cast<char>(board->GetCharAt(placed.StartPosition() + placed.IncrementDirection() * i));
            }
            EXPECT_EQ(onGrid, placed.word);
        }
    }
};

TEST_P(ContentGenerationTest, EveryLevelGenerates) {
    const auto levels = LevelConfigsManager::Instance()->AllLevelConfigs();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        SCOPED_TRACE(fmt::format("assets/levels.csv, level {}", level->ID()));
        EXPECT_NO_THROW(ExpectAGoodBoard(level->Recipe()));
    }
}

TEST_P(ContentGenerationTest, EveryThemeGeneratesAtEveryDifficulty) {
    for (const auto& theme : ThemesConfig::GetThemeDefinitions(true)) {
        for (const auto& recipe :
             {ThemesConfig::GetJSONBoardConfig(theme, Difficulty::Easy),
              ThemesConfig::GetJSONBoardConfig(theme, Difficulty::Medium),
              ThemesConfig::GetJSONBoardConfig(theme, Difficulty::Hard), GeniusConfig::GetJSONBoardConfig(theme)}) {
            SCOPED_TRACE(fmt::format("assets/themes, theme {}, board {}", theme.title, recipe.id));
            EXPECT_NO_THROW(ExpectAGoodBoard(recipe));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ContentGenerationTest, testing::Values("en", "fr", "es", "pt"),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace Vellamir::WordSearch
