// Every kind of board the game makes, in every language and in several orders of its words: each word must be drawn
// inside its card, under the heading, at a readable size.

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "Common/UI/Kit/Style.h"
#include "Engine/Graphics/Label.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/DailyChallenge/DailyBoardRecipe.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/Genius/GeniusConfig.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Engine::Rect;
using Engine::Vector2;
namespace Style = Common::Style;

/// The list is laid out anew for each, as a new board would be.
constexpr int Orders = 4;
/// Ten of the levels that the game makes up once the table has run out.
constexpr int LastLevel = 130;

/// Where a word may be drawn: the card below its heading, less the rounding of its corners.
Rect InnerRect(const WordList& list) {
    const Engine::SceneObject& card = *list.Owner().Parent();
    const float heading = card.Find("Heading")->WorldBounds().min.y;
    const float rounding = Style::CardRadius * (1 - std::numbers::sqrt2_v<float> / 2);
    const Rect bounds = card.WorldBounds();
    return {{bounds.min.x + rounding, bounds.min.y + rounding}, {bounds.max.x - rounding, heading}};
}

/// What is wrong with the list as it is drawn now.
std::vector<std::string> Flaws(const WordList& list) {
    std::vector<std::string> flaws;
    const Rect inner = InnerRect(list);
    int shown = 0;
    for (const auto& child : list.wordListContainer->Children()) {
        if (!child->IsActive()) continue;
        ++shown;
        const Engine::Label& label = child->Get<WordListItem>()->WordText();
        const std::string word = '"' + label.Text() + '"';
        if (label.FittedFontSize() < Style::SmallestText) {
            flaws.push_back(fmt::format("{} is too small to read: {}", word, label.FittedFontSize()));
        }
        const auto toWorld = label.Owner().LocalToWorld();
        for (int index = 0; index < label.CharacterCount(); ++index) {
            if (!label.IsCharacterVisible(index)) continue;
            for (const Vector2 corner : label.CharacterCorners(index)) {
                const Vector2 point = toWorld.Point(corner);
                if (inner.Contains(point)) continue;
                flaws.push_back(
                    fmt::format("{} leaves the card at ({}, {}), the card's inside being ({}, {}) to ({}, {})", word,
                                point.x, point.y, inner.min.x, inner.min.y, inner.max.x, inner.max.y));
                index = label.CharacterCount();
                break;
            }
        }
    }
    if (shown == 0) flaws.emplace_back("shows no word");
    return flaws;
}

class WordListTest : public SessionJourney, public testing::WithParamInterface<const char*> {
protected:
    WordListTest() { SetLanguage(GetParam()); }
    ~WordListTest() override { log.Take("adding automatically"); }

    void SetUp() override { StartWithAStar(LastLevel); }

    static WordList& List() { return *Common::UIManager::GetScreen<GameScreen>().WordList(); }

    /// Plays the board, and lays its list out again in other orders.
    void CheckEveryOrder(const BoardTask& board, LevelMode mode, const std::string& name) {
        Finish(board);
        Finish(Game().StartBoard(board.Result(), nullptr, mode));
        WaitForScreen("GameScreen");
        for (int order = 0; order < Orders; ++order) {
            if (order > 0) List().Setup(Game().Board());
            // Until the words have popped in.
            Wait(1.5);
            if (order == 0) Shot(fmt::format("word-list-{}-{}", GetParam(), name));
            for (const std::string& flaw : Flaws(List())) ADD_FAILURE() << name << ", order " << order << ": " << flaw;
        }
    }

    static std::vector<ThemeDefinition> Themes() { return ThemesConfig::GetThemeDefinitions(true); }
};

TEST_P(WordListTest, EveryLevelFitsItsCard) {
    for (int level = 1; level <= LastLevel; ++level) {
        CheckEveryOrder(LevelConfigsManager::Instance()->GetLevelConfig(level)->GetBoardConfigAsync(),
                        LevelMode::Adventure, fmt::format("level-{}", level));
    }
}

TEST_P(WordListTest, EveryThemeAtEveryDifficultyFitsItsCard) {
    for (const ThemeDefinition& theme : Themes()) {
        for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            CheckEveryOrder(BoardGenerator::GenerateBoardAsync(ThemesConfig::GetJSONBoardConfig(theme, difficulty)),
                            LevelMode::Themes, ThemesConfig::GetBoardId(theme, difficulty));
        }
    }
}

TEST_P(WordListTest, EveryGeniusBoardFitsItsCard) {
    // The first visit has boards of its own.
    for (const GameModesFTUEState visit : {GameModesFTUEState::TODO, GameModesFTUEState::DONE}) {
        UserDatas::SetGeniusFTUEState(visit);
        for (const ThemeDefinition& theme : Themes()) {
            CheckEveryOrder(GeniusConfig::GetBoardConfig(theme), LevelMode::Genius,
                            fmt::format("{}-{}", GeniusConfig::GetBoardId(theme), Engine::EnumName(visit)));
        }
    }
}

TEST_P(WordListTest, EveryDailyBoardFitsItsCard) {
    DailyChallengeChainConfig chain = DailyChallengeChainConfig::Load(DailyChallengeScreen::N_CHALLENGE);
    // The first visit has a board of its own; each later one draws its words anew.
    for (const GameModesFTUEState visit : {GameModesFTUEState::TODO, GameModesFTUEState::DONE}) {
        UserDatas::SetDailyFTUEState(visit);
        for (int draw = 0; draw < 3; ++draw) {
            for (int index = 0; index < std::ssize(chain.dailyChallenges); ++index) {
                const auto recipe = MakeDailyBoardRecipe(chain, index);
                ASSERT_TRUE(recipe) << "challenge " << index;
                CheckEveryOrder(BoardGenerator::GenerateBoardAsync(*recipe), LevelMode::Challenge,
                                fmt::format("{}-{}-{}", recipe->id, Engine::EnumName(visit), draw));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WordListTest, testing::Values("en", "fr", "es", "pt"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Vellamir::Testing
