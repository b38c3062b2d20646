/*
 * Plays the daily gift from the first wait to the payment, over several days and through restarts.
 * On the day of the first start no gift is due, so the tests of the popup restart a day later or
 * let midnight pass. Collect then opens a box, claims it and measures the change in coins. The
 * tests of the amounts ask DailyGiftSystem directly, with their configuration in place before the
 * start.
 */
#include <set>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Saves/SaveManager.h"
#include "WordSearch/CurrencyWallet/CurrencyWallet.h"
#include "WordSearch/DailyGift/DailyGiftButtonHandler.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/UI/TopBar/TopBar.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using WordSearch::DailyGiftSystem;

class DailyGiftTest : public JourneyTest {
protected:
    void ConfigureGift(std::string json) {
        Configure([json] { Common::LocalConfigManager::Instance()->ConfigData()->dailyGift = json; });
    }

    /// Gives the coins that it paid.
    int Collect(const std::string& box) {
        const int before = Amount("Coin");
        Tap(box);
        Tap("Collect");
        WaitForNoPopup();
        return Amount("Coin") - before;
    }
};

TEST_F(DailyGiftTest, AWeekOfGiftsFollowsTheCycle) {
    StartAtLevel(5);
    Wait(1);
    EXPECT_FALSE(HasPopup("DailyGiftPopup"));

    std::vector<int> paid;
    for (int day = 0; day < 8; ++day) {
        Restart(Ending::Quit, 24h);
        // The same box is tapped each day, so the amounts follow the days and not the box. After
        // seven amounts the eighth day begins again with 25.
        paid.push_back(Collect("Gift2"));
    }
    EXPECT_THAT(paid, testing::ElementsAre(25, 15, 20, 25, 10, 15, 20, 25));

    Restart();
    Wait(1);
    EXPECT_FALSE(HasPopup("DailyGiftPopup"));
}

TEST_F(DailyGiftTest, AnOpenedGiftKeepsItsAmountAcrossARestart) {
    SetLanguage("fr");
    StartAtLevel(5);
    Restart(Ending::Quit, 24h);
    WaitForPopup("DailyGiftPopup");
    Wait(1);
    Shot("gift-fr");
    Tap("Gift1");
    Wait(5);
    Shot("gift-opened-fr");

    Restart();
    // The first box was opened but not collected. Another box still pays the same 25, and not the
    // 15 that comes second in the cycle.
    EXPECT_EQ(Collect("Gift3"), 25);
}

TEST_F(DailyGiftTest, TheCountdownTurnsIntoTheGiftAtMidnight) {
    StartAtLevel(2);
    Tap("DailyGift");
    WaitForPopup("DailyGiftPopup");
    Shot("gift-waiting");
    // Just under sixteen hours to midnight, so the skip of 16 hours passes it. The open popup has
    // to change by itself, and can then no longer be closed without taking the gift.
    EXPECT_TRUE(Shows("15:59:"));
    EXPECT_FALSE(CanTap("Gift1"));

    driver.Skip(16h);
    Wait(0.1);
    EXPECT_FALSE(CanTap("Close"));
    Shot("gift");
    EXPECT_EQ(Collect("Gift1"), 25);
    Wait(1);
    Shot("gift-button");
    EXPECT_TRUE(Shows("23:59:"));
}

TEST_F(DailyGiftTest, ControlledRandomGivesEveryAmountOnceEvenAfterTheListShrank) {
    ConfigureGift(R"({"enable": true, "mode": "ControlledRandom", "amounts": [1, 2, 3]})");
    // The saved indexes belong to a list of five, but three amounts are left, so 3 and 4 point
    // past its end. As a set drops repeats, three picks have to be three different amounts.
    Common::SaveManager::SetArray<int>("dailyGiftIndexes", {0, 1, 2, 3, 4});
    StartAtLevel(5);

    std::set<int> amounts;
    for (int gift = 0; gift < 3; ++gift) {
        amounts.insert(DailyGiftSystem::Instance().PickAmount());
        DailyGiftSystem::Instance().MarkGiftAsCollected();
    }
    EXPECT_THAT(amounts, testing::ElementsAre(1, 2, 3));
}

TEST_F(DailyGiftTest, BadAmountsFallBack) {
    // One zero spoils the whole list: the pick is 250 from the fallback, not the valid 100.
    ConfigureGift(R"({"enable": true, "mode": "Cycle", "amounts": [100, 0, 50]})");
    StartAtLevel(5);
    EXPECT_EQ(log.Take("using local fallback (250, 500, 750)"), 1);
    EXPECT_EQ(DailyGiftSystem::Instance().PickAmount(), 250);
}

TEST_F(DailyGiftTest, ItIsPaidAndClosesThoughTheCoinsCannotFly) {
    StartAtLevel(5);
    Restart(Ending::Quit, 24h);
    // Takes away what the coin animation needs. Payment and closing must not wait for a flight
    // that cannot take place.
    WordSearch::TopBar::Instance()->CoinsWallet->currencyMovementsSettings.clear();
    EXPECT_EQ(Collect("Gift1"), 25);
    EXPECT_EQ(log.Take("no settings for the movement"), 1);
}

TEST_F(DailyGiftTest, TwoPopupsPayTodaysGiftOnce) {
    StartAtLevel(5);
    Restart(Ending::Quit, 24h);
    WaitForPopup("DailyGiftPopup");
    Tap("Gift1");
    Wait(5);

    // The menu's button can bring a second one up while the first waits to be collected.
    WordSearch::ShowDailyGiftPopup();
    Wait(1);
    const int before = Amount("Coin");
    Tap("Gift2");
    Wait(5);
    Tap("Collect");
    Wait(3);
    EXPECT_EQ(Amount("Coin"), before + 25);

    // This claims the gift in the first popup, opened before the other was paid. It adds nothing
    // but still has to close.
    Tap("Collect");
    WaitForNoPopup();
    EXPECT_EQ(Amount("Coin"), before + 25);
}

}  // namespace
}  // namespace Vellamir::Testing
