/*
 * Drives the main menu by taps and checks its mode cards, the daily gift and the coins for a
 * watched advert. Tests reach the menu through `OpenMenu` at a chosen level, then compare what is
 * on the screen with what is saved. A restart can be given a stretch of time to pass while the
 * game is closed, which is how a gift or a cooldown comes due within a test.
 */
#include "Common/Configs/LocalConfigManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "JourneyTest.h"
#include "Support/FakePublisher.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemesScreen.h"
#include "WordSearch/Tutorial/FTUEPopup.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using namespace WordSearch;

class MenuTest : public JourneyTest {
protected:
    void OpenMenu(int level) {
        StartAtLevel(level);
        WaitUntil([] { return CanTap("Settings"); });
        Wait(0.5);
    }

    static bool IsMarkedNew(std::string_view card) {
        return Common::UIManager::GetScreen<MenuScreen>().Owner().Find(card)->Find("New")->IsActive();
    }
};

TEST_F(MenuTest, ANewPlayerHasTheGiftButtonAndLockedModesNameTheirLevel) {
    OpenMenu(2);
    Shot("menu-new");
    EXPECT_TRUE(CanTap("Level 2"));
    EXPECT_TRUE(CanTap("DailyGift"));
    EXPECT_FALSE(CanTap("FreeCoins"));
    EXPECT_FALSE(IsMarkedNew("Themes"));

    // Level 2 is below both, so a tap brings the popup instead of the mode's screen. Each popup
    // has to be gone before the next card is tapped.
    for (const auto& [card, level] : {std::pair{"Themes", "15"}, {"Genius", "30"}}) {
        Tap(card);
        WaitForPopup("GameModeUnlockPopup");
        Shot(std::string("menu-locked-") + card);
        EXPECT_TRUE(Shows(level));
        Tap("Close");
        WaitForNoPopup();
    }
    EXPECT_FALSE(UserDatas::IsGameModePlayed(LevelMode::Themes));
}

TEST_F(MenuTest, TheConfigurationCanLetThePlayerIntoALockedMode) {
    Configure([] { Common::LocalConfigManager::Instance()->ConfigData()->gamemodesUxUpdate = false; });
    OpenMenu(2);
    Tap("Genius");
    WaitForScreen("GeniusScreen");
    Wait(0.5);
    Shot("menu-genius");
    EXPECT_TRUE(UserDatas::IsGameModePlayed(LevelMode::Genius));
}

TEST_F(MenuTest, AnUnlockedModeIsMarkedUntilItIsVisited) {
    SetLanguage("fr");
    // Past the 15 that Themes asks for but short of the 30 for Genius.
    OpenMenu(17);
    Shot("menu-fr");
    EXPECT_TRUE(CanTap("Niveau 17"));
    EXPECT_TRUE(IsMarkedNew("Themes"));

    Tap("Themes");
    WaitForScreen("ThemesScreen");
    Wait(0.5);
    Shot("menu-themes");
    Tap("Back");
    WaitForScreen("MenuScreen");
    EXPECT_FALSE(IsMarkedNew("Themes"));
}

TEST_F(MenuTest, AModesHintPutsOffTheGift) {
    OpenMenu(17);
    // Saved before the restart, whose 24 hours also make a gift due, so that the hint and the gift
    // compete for the same launch.
    UserDatas::SetThemesFTUEState(GameModesFTUEState::TODO);
    Restart(Ending::Quit, 24h);
    Wait(2);
    EXPECT_TRUE(Common::UIManager::Root()->GetInChildren<FTUEPopup>());
    EXPECT_FALSE(HasPopup("DailyGiftPopup"));

    UserDatas::SetThemesFTUEState(GameModesFTUEState::DONE);
    Restart();
    WaitForPopup("DailyGiftPopup");
    Wait(1);
    Shot("menu-gift");
    EXPECT_EQ(TopBar::Instance()->CurrentLayout(), TopBar::Layout::CoinsReward);
}

TEST_F(MenuTest, TheGiftPopupLeavesTheTopBarOfALaterScreenAlone) {
    OpenMenu(17);
    Restart(Ending::Quit, 24h);
    WaitForPopup("DailyGiftPopup");
    // Set directly, not by a tap, so that the popup is still open when the screen changes beneath
    // it.
    Common::UIManager::SetScreen<ThemesScreen>();
    WaitForScreen("ThemesScreen");
    Common::UIManager::Popups().back()->Close();
    Wait(1);
    EXPECT_TRUE(CanTap("Back"));
}

TEST_F(MenuTest, FreeCoinsTakeAWatchedAdvertAndCoolDownAcrossARestart) {
    OpenMenu(17);
    Shot("menu");
    EXPECT_FALSE(CanTap("DailyGift"));
    const int coins = Amount("Coin");
    // An advert that is cut short pays nothing and starts no cooldown, so the same button works
    // again below.
    Tap("FreeCoins");
    SkipAdvert();
    EXPECT_EQ(Amount("Coin"), coins);

    Tap("FreeCoins");
    WatchAdvert();
    EXPECT_EQ(Amount("Coin"), coins + 20);
    // The cooldown is an hour, and this text lasts only a second of it.
    WaitUntil([] { return Shows("00:59:59"); }, 0.1);
    for (int shot = 0; shot < 3; ++shot) {
        Wait(0.3);
        Shot("menu-coins-" + std::to_string(shot));
    }
    // The saved amount was right at once, but the figure on the screen may trail behind it.
    WaitUntil([&] { return Shows(std::to_string(coins + 20)); });

    // Half of the hour passes while the game is closed, which leaves just under 30 minutes. The
    // tap that follows must leave the player on the menu.
    Restart(Ending::Quit, 30min);
    EXPECT_TRUE(Shows("00:29:"));
    Tap("FreeCoins");
    Wait(1);
    EXPECT_TRUE(CanTap("Play"));

    driver.Skip(30min);
    EXPECT_TRUE(Shows("+20 FREE COINS"));
}

TEST_F(MenuTest, TwoQuickTapsPayOnceEvenIfTheMenuHasGone) {
    OpenMenu(17);
    FakePublisher& publisher = FakePublisher::Install();
    const int coins = Amount("Coin");
    Tap("FreeCoins");
    Tap("FreeCoins");
    Tap("Themes");
    WaitForScreen("ThemesScreen");
    Wait(0.5);

    // Two taps may have asked for two adverts, so two are reported as watched, yet only one
    // payment of 20 may arrive.
    publisher.FinishAdvert(true);
    publisher.FinishAdvert(true);
    Wait(1);
    EXPECT_EQ(Amount("Coin"), coins + 20);
    EXPECT_TRUE(Shows(std::to_string(coins + 20)));
}

}  // namespace
}  // namespace Vellamir::Testing
