#include "Common/Configs/LocalConfigManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "JourneyTest.h"
#include "Support/FakePublisher.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/UI/MenuScreen.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using namespace WordSearch;

class MenuTest : public JourneyTest {
protected:
    /// With today's gift taken, so that nothing pops up.
    void OpenMenu(int level) {
        DailyGiftSystem::SetLastCollectDateTime(Engine::DateTime::Now());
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
    StartAtLevel(17);
    WaitForPopup("DailyGiftPopup");
    Shot("menu-gift");

    UserDatas::SetThemesFTUEState(GameModesFTUEState::TODO);
    UserDatas::SetThemesSave({});
    Restart();
    Wait(2);
    EXPECT_TRUE(HasPopup("FTUEPopup"));
    EXPECT_FALSE(HasPopup("DailyGiftPopup"));
}

TEST_F(MenuTest, FreeCoinsTakeAWatchedAdvertAndCoolDownAcrossARestart) {
    OpenMenu(17);
    Shot("menu");
    EXPECT_FALSE(CanTap("DailyGift"));
    const int coins = Amount("Coin");
    Tap("FreeCoins");
    SkipAdvert();
    EXPECT_EQ(Amount("Coin"), coins);

    Tap("FreeCoins");
    WatchAdvert();
    EXPECT_EQ(Amount("Coin"), coins + 20);
    EXPECT_TRUE(Shows("00:59:59"));
    for (int shot = 0; shot < 3; ++shot) {
        Wait(0.3);
        Shot("menu-coins-" + std::to_string(shot));
    }
    WaitUntil([&] { return Shows(std::to_string(coins + 20)); });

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

    publisher.FinishAdvert(true);
    publisher.FinishAdvert(true);
    Wait(1);
    EXPECT_EQ(Amount("Coin"), coins + 20);
    EXPECT_TRUE(Shows(std::to_string(coins + 20)));
}

}  // namespace
}  // namespace Vellamir::Testing
