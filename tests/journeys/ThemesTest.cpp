/*
 * Plays the themes and genius modes through their screens: buying a theme, choosing a difficulty,
 * winning boards and leaving while one is being made. Most steps go through buttons found by name,
 * while levels, coins, stars and earlier wins are written straight into the save to reach a state
 * quickly. Open leads from the menu to a mode's list, ScrollToTile brings a tile within reach, and
 * Win takes a board to its reward. Boards are generated over some time after a tile is tapped, so
 * several tests depend on when they tap next.
 */
#include "Common/System/IntExtension.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Genius/GeniusScreen.h"
#include "WordSearch/Themes/ThemeButton.h"
#include "WordSearch/Themes/ThemesList.h"
#include "WordSearch/Themes/ThemesScreen.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;
using Common::UIManager;

class ThemesTest : public JourneyTest {
protected:
    // The mode names both the button and the screen: "Genius" is tapped and "GeniusScreen"
    // awaited. The star is set after the start and before the tap, which would otherwise bring up
    // the explanation.
    void Open(const std::string& mode, int level) {
        StartAtLevel(level);
        // A player with no star is first told about them.
        Consumables::SetAmount(Consumable::Star, 1);
        Tap(mode);
        WaitForScreen(mode + "Screen");
    }

    static void SetCoins(int coins) { Consumables::SetAmount(Consumable::Coin, coins); }

    void ScrollToTile(const std::string& tile) {
        // CanTap comes first, so the tile is known to exist when its position is read. The height
        // limit keeps it clear of the lower part of the screen.
        const auto isInView = [&] { return CanTap(tile) && GameState::FindButton(tile)->at.y < 1600; };
        // Drags are short, 100 units, with a wait for the list to settle. After twenty the search
        // gives up quietly, and the caller's tap on the tile is what fails.
        for (int drags = 0; drags < 20 && !isInView(); ++drags) {
            driver.Drag({540, 1500}, {540, 1400});
            Wait(3);
        }
    }

    /// The bar is one button: the place of the tap chooses the difficulty.
    void Choose(Difficulty difficulty) {
        const float y = GameState::FindButton("Difficulty").value().at.y;
        // The values 0, 1 and 2 land at 220, 540 and 860 across, while the height follows the bar.
        driver.Tap({220 + 320 * static_cast<float>(difficulty), y});
        Wait(0.5);
    }

    /// Plays the open board to its reward, and takes that.
    void Win() {
        WaitForScreen("GameScreen");
        SolveBoard();
        WaitUntil([&] {
            // The condition also acts: an unlock popup may come up before the reward, so it is
            // closed during the polling and the wait goes on.
            if (HasPopup("CollectionUnlockPopup") && CanTap("Close")) Tap("Close");
            return CanTap("Next");
        });
        Tap("Next");
        WaitUntil([] { return !HasPopup("ProgressionToRewardsPopup"); });
    }

    void WaitForNextBoard() {
        // The solved board can still be the current one for a while. Its words are all found, so a
        // first word not yet found marks the new board.
        WaitUntil([] { return GameState::Board() && !GameState::Board()->words.front().found; });
        WaitForScreen("GameScreen");
    }
};

TEST_F(ThemesTest, AThemeIsBoughtPlayedAtEachDifficultyAndCompleted) {
    // One win short of completing it everywhere.
    for (const DifficultySetting& setting : ThemesConfig::difficultySettings) {
        const std::string boardId = "school_" + std::string(setting.title);
        // Counting from 1 saves one win fewer than needed: a setting that asks for 10 gets 9. The
        // three wins played below then complete the theme.
        for (int win = 1; win < setting.nbWinsToCompleteTheme; ++win) UserDatas::SaveThemeBoardScore(boardId, 0);
    }
    Open("Themes", 16);
    Shot("themes");
    ScrollToTile("Theme school");

    // One coin short of the price, so accepting the offer must buy nothing. With 160 below, the
    // purchase leaves 10.
    SetCoins(149);
    Tap("Theme school");
    WaitForPopup("OfferMessagePopup");
    EXPECT_TRUE(Shows("You need 150 coins"));
    Tap("Accept");
    WaitForNoPopup();
    EXPECT_TRUE(UserDatas::PurchasedThemes().empty());

    SetCoins(160);
    Tap("Theme school");
    WaitForPopup("OfferMessagePopup");
    Shot("themes-offer");
    Tap("Accept");
    WaitForNoPopup();
    EXPECT_EQ(Amount("Coin"), 10);
    EXPECT_TRUE(CanTap("Theme school"));

    const std::pair<Difficulty, int> completionCoins[]{
        {Difficulty::Easy, 75}, {Difficulty::Medium, 112}, {Difficulty::Hard, 150}};
    for (const auto& [difficulty, coins] : completionCoins) {
        // Read again on each pass, so the difference holds the coins of this win alone.
        const int before = Amount("Coin");
        Choose(difficulty);
        ScrollToTile("Theme school");
        Tap("Theme school");
        Win();
        WaitForScreen("ThemesScreen");
        EXPECT_EQ(Amount("Coin") - before, coins);
    }
    ScrollToTile("Theme school");
    EXPECT_TRUE(Shows("30/30"));
    Shot("themes-completed");
}

TEST_F(ThemesTest, APurchaseThatTheBalanceNoLongerCoversIsRefused) {
    Open("Themes", 16);
    SetCoins(149);
    ThemesList& list = *UIManager::GetScreen<ThemesScreen>().themesList;
    // Calls the list directly, past the offer popup, to show that the purchase itself checks the
    // balance. A refusal returns false and changes neither the coins nor the purchases.
    EXPECT_FALSE(list.PurchaseTheme(*ThemesConfig::FindThemeDefinition("school")));
    EXPECT_TRUE(UserDatas::PurchasedThemes().empty());
    EXPECT_EQ(Amount("Coin"), 149);
}

// One tile and what it must show while locked. The price is part of the tile's French text: a
// level for a theme opened by progress, a number of coins for one that is bought.
struct LockedTile {
    const char* mode;
    const char* theme;
    const char* price;
    /// A tile of the themes screen keeps its progression and reward in sight; one of the genius screen shows the lock.
    bool progression;
};

class LockedTileTest : public ThemesTest, public testing::WithParamInterface<LockedTile> {
protected:
    // Searches whichever screen is current, so it serves both modes. The reference belongs to that
    // screen, so the tile has to be looked up again once the screen has been reopened.
    static const ThemeButton& TileOf(const std::string& theme) {
        const Engine::SceneObject& screen = UIManager::GetScreen<Common::BaseScreen>().Owner();
        const auto& list = *screen.GetInChildren<ThemesList>();
        return *list.themeButtonsContainer->Find("Theme " + theme)->Get<ThemeButton>();
    }
};

TEST_P(LockedTileTest, ShowsItsPriceAndItsScreensParts) {
    const auto [mode, theme, price, progression] = GetParam();
    SetLanguage("fr");
    // Level 31 is below the 35 that opens "home", and nothing has been bought, so both themes are
    // locked.
    Open(mode, 31);
    ScrollToTile(std::string("Theme ") + theme);
    Shot(std::string("locked-") + mode);
    const ThemeButton& tile = TileOf(theme);
    // The button's text gathers the labels of the whole tile, so the price and the progression are
    // both searched for in it.
    const std::string text = GameState::FindButton(std::string("Theme ") + theme).value().text;

    EXPECT_TRUE(tile.priceTag->IsActiveInScene());
    EXPECT_THAT(text, testing::HasSubstr(price));
    EXPECT_FLOAT_EQ(tile.titleText->Alpha(), 0.7F);
    EXPECT_EQ(tile.progression->IsActiveInScene(), progression);
    EXPECT_EQ(tile.rewardIndicator->IsActiveInScene(), progression);
    EXPECT_EQ(tile.lockContainer->IsActiveInScene(), !progression);
    EXPECT_FALSE(tile.scoring->IsActiveInScene());
    if (progression) {
        EXPECT_THAT(text, testing::HasSubstr("0/5"));
        EXPECT_EQ(tile.rewardAmount->GetColor(), Engine::Color::Hex(0x4D617F));
        EXPECT_TRUE(tile.rewardBackgroundLocked->IsActiveAndEnabled());
        EXPECT_FALSE(tile.rewardBackground->IsActiveAndEnabled());
    }

    // Once open, only the themes screen's parts are left.
    UserDatas::SetLevel(200);
    Consumables::SetAmount(Consumable::Coin, 5000);
    // The level set above opens "home" and this entry opens "school". Doing both lets the four
    // cases share one path.
    UserDatas::SetPurchasedThemes({theme});
    // Going through the menu opens the list again, so that its tiles show the new state.
    UIManager::SetScreen<MenuScreen>();
    WaitForScreen("MenuScreen");
    Tap(mode);
    WaitForScreen(std::string(mode) + "Screen");
    const ThemeButton& open = TileOf(theme);
    EXPECT_FALSE(open.priceTag->IsActiveInScene());
    EXPECT_FALSE(open.lockContainer->IsActiveInScene());
    EXPECT_EQ(open.progression->IsActiveInScene(), progression);
    EXPECT_EQ(open.scoring->IsActiveInScene(), !progression);
}

// The last argument builds test names such as "Themes_home". They must differ and may hold only
// letters, digits and underscores, so the price, with its space, is left out.
INSTANTIATE_TEST_SUITE_P(Tiles, LockedTileTest,
                         testing::Values(LockedTile{"Themes", "home", "Niveau 35", true},
                                         LockedTile{"Themes", "school", "150", true},
                                         LockedTile{"Genius", "home", "Niveau 35", false},
                                         LockedTile{"Genius", "school", "150", false}),
                         [](const auto& test) { return std::string(test.param.mode) + "_" + test.param.theme; });

TEST_F(ThemesTest, ALevelThemeNamesItsLevelAndLeadsBackToTheAdventure) {
    SetLanguage("fr");
    Open("Themes", 16);
    Shot("themes-fr");
    ScrollToTile("Theme weather");
    Tap("Theme weather");
    WaitForPopup("OfferMessagePopup");
    EXPECT_TRUE(Shows(ThemesConfig::FindThemeDefinition("weather")->title_fr));
    Shot("themes-level-fr");
    // For a theme opened by a level, accepting buys nothing and leads to the menu, where the
    // adventure goes on.
    Tap("Accept");
    WaitForScreen("MenuScreen");
}

TEST_F(ThemesTest, ChangingDifficultyOrGoingBackDropsTheBoardBeingGenerated) {
    Open("Themes", 16);
    Tap("Theme fruit");
    // Long enough to show the loading state, yet short of the board's arrival.
    Wait(0.5);
    Shot("themes-loading");
    Choose(Difficulty::Medium);
    // Time enough for the board to have opened, had the change of difficulty not dropped it.
    Wait(4);
    EXPECT_EQ(GameState::Screen(), "ThemesScreen");

    Tap("Theme farm");
    Tap("Back");
    Wait(5);
    EXPECT_EQ(GameState::Screen(), "MenuScreen");
}

TEST_F(ThemesTest, GoingBackAsTheBoardArrivesStaysInTheMenu) {
    Open("Themes", 16);
    // Timed once: the same board takes as long to make again.
    const Engine::Seconds start = driver.Clock().Elapsed();
    Tap("Theme farm");
    WaitUntil([] { return GameState::Screen() != "ThemesScreen"; });
    const Engine::Seconds making = driver.Clock().Elapsed() - start;
    WaitForScreen("GameScreen");
    Tap("Pause");
    Tap("Home");
    WaitForScreen("ThemesScreen");

    // Back a moment before it comes: the list is still there, closing, when it does.
    const Engine::Seconds again = driver.Clock().Elapsed();
    Tap("Theme farm");
    // The time already spent on the tap is taken off. If making took 2 seconds and the tap 0.1,
    // this waits 1.75 and so ends 0.15 seconds before the board comes.
    driver.Wait(making - Engine::Seconds(0.15) - (driver.Clock().Elapsed() - again));
    // If the board had already come, Back would be tapped on another screen and the test would
    // show nothing.
    ASSERT_EQ(GameState::Screen(), "ThemesScreen");
    Tap("Back");
    Wait(3);
    EXPECT_EQ(GameState::Screen(), "MenuScreen");
}

TEST_F(ThemesTest, TheTilesWorkAgainAfterAFailedGeneration) {
    Open("Themes", 16);
    // Replaces the themes with one whose only word is a single letter, from which no board can be
    // made. The tile must answer to taps again after the exception.
    ThemesConfig::Instance()->ParseConfig(
        {.content = R"([{"id": "empty", "title": "Empty", "image": "🍎", "words": ["a"]}])"});
    Choose(Difficulty::Easy);
    Tap("Theme empty");
    Wait(5);
    EXPECT_EQ(log.Take(Engine::LogLevel::Exception, ""), 1);
    EXPECT_TRUE(CanTap("Theme empty"));
}

TEST_F(ThemesTest, AGeniusBoardScoresByTimeAndItsBestSurvivesARestart) {
    Open("Genius", 31);
    Shot("genius");
    Tap("Theme fruit");
    WaitForScreen("GameScreen");
    Wait(4);
    Win();
    const int best = UserDatas::GetThemeBestScore("fruit_Genius");
    EXPECT_GT(best, 0);

    // The next board of the theme, with a long think before every word.
    WaitForNextBoard();
    const auto words = GameState::Board().value().words;
    for (const auto& word : words) {
        // The addresses match because the loop walks this same list by reference. The last word is
        // left for Win, which expects a board still to be solved.
        if (&word == &words.back()) break;
        Wait(22);
        FindWord(word.word);
    }
    Win();
    const std::vector<int> scores = UserDatas::ThemesSave().at("fruit_Genius").scores;
    ASSERT_EQ(scores.size(), 2U);
    // The slow board must score below nine tenths of the quick one: under 4500 for a best of 5000.
    // Multiplying before dividing keeps the integer arithmetic from losing the fraction.
    EXPECT_LT(scores[1], best * 9 / 10);
    WaitForNextBoard();
    Tap("Pause");
    Tap("Home");
    WaitForScreen("GeniusScreen");

    Restart(Ending::Kill);
    Tap("Genius");
    WaitForScreen("GeniusScreen");
    // The first, quicker game remains the best, even though it was not the latest and the game was
    // killed.
    EXPECT_TRUE(Shows(Common::IntExtension::WithSpaceSeparator(best)));
    EXPECT_EQ(GeniusScreen::GetTotalGamesPlayed(), 2);
    // Games of the genius mode must not count for the themes screen, though both modes share the
    // save.
    EXPECT_EQ(ThemesScreen::GetTotalGamesPlayed(), 0);
}

}  // namespace
}  // namespace Vellamir::Testing
