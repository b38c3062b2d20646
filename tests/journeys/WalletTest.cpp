/*
 * Checks how wallets turn an amount into flying items and when the task of a flight completes. The
 * fixture hangs a coins wallet on a bare holder; Fly starts a flight, and CountItems lets the game
 * run until its task is done, counting the different items seen on the way. The task must complete
 * even when the wallet is hidden or destroyed, or whoever waits for it would wait on. The wallet
 * of star slots and the reward banner are checked in the last two tests.
 */
#include <set>

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"
#include "JourneyTest.h"
#include "WordSearch/CurrencyWallet/CurrencyItem.h"
#include "WordSearch/CurrencyWallet/CurrencyRewardAnim.h"
#include "WordSearch/CurrencyWallet/CurrencyWalletFolding.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"
#include "WordSearch/CurrencyWallet/WalletTemplates.h"

namespace Vellamir::Testing {
namespace {

using namespace Engine;
using namespace WordSearch;

class WalletTest : public JourneyTest {
protected:
    void SetUp() override {
        StartAtLevel(4);
        wallet = AddCoinsWallet(SceneObject::Create("Holder"), Common::Kit::Sized(260, 90));
    }

    Task<> Fly(int amount) { return wallet->CreateCurrencyItemsAt(amount, {200, 200}, CurrencyMovement::Normal); }

    /// How many items were seen until the flight ended.
    std::size_t CountItems(const Task<>& flight) {
        // Holds the items themselves, not bare addresses. A freed item's address could be used
        // again, and two items would then count as one.
        std::set<std::shared_ptr<Object>> seen;
        WaitUntil([&] {
            for (const auto& item : wallet->Owner().GetAllInChildren<CurrencyItem>())
                seen.insert(item->shared_from_this());
            return flight.IsCompleted();
        });
        return seen.size();
    }

    Handle<CurrencyWallet> wallet;
};

TEST_F(WalletTest, TheDisplayedRangeBoundsTheItems) {
    // The amount is held between 3 and 12: 1 coin flies as 3 items, 7 as 7 and 5000 as 12.
    wallet->currencyDisplayedRange = {3, 12};
    for (const auto& [amount, items] : {std::pair{1, 3U}, {7, 7U}, {5000, 12U}})
        EXPECT_EQ(CountItems(Fly(amount)), items);

    // With a lower bound of 0, nothing flies for an amount of 0, yet the task must still complete
    // for the count to return.
    wallet->currencyDisplayedRange = {0, 12};
    EXPECT_EQ(CountItems(Fly(0)), 0U);
}

TEST_F(WalletTest, AFlightOutlastsItsLateStarters) {
    const auto slow = Asset::Create<CurrencyMovementSettings>();
    slow->CurrencyMovement = CurrencyMovement::InCircle;
    // Starts are spread over a wide range, so early items can land before late ones set off.
    // Seeing all six shows that the task waits for the last.
    slow->TimeToSpawnRange = {0, 20};
    slow->Speed = {50, 50};
    wallet->currencyMovementsSettings = {slow};
    EXPECT_EQ(CountItems(wallet->CreateCurrencyItemInCircle(6, {200, 200}, {1, 1}, 50)), 6U);
    // The only settings left are those for InCircle, so the Normal movement that Fly asks for has
    // to fail.
    EXPECT_THROW(Fly(6).Result(), InvalidOperationError);
}

TEST_F(WalletTest, ARequestDuringTheUnfoldingJoinsTheFlight) {
    auto& folding = wallet->Owner().Add<CurrencyWalletFolding>();
    folding.foldingAnimator = wallet->Owner().Add<Animator>();
    wallet->foldingBehaviour = folding;

    const Task<> first = Fly(6);
    Wait(0.5);
    // Half a second in, the wallet is still unfolding. This request adds no items of its own, as
    // six are seen in all, and its task is done when the first one is.
    const Task<> second = Fly(20);
    EXPECT_EQ(CountItems(first), 6U);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(folding.foldingAnimator->IsTriggerSet("Fold"));
}

TEST_F(WalletTest, AFlightEndsWhenItsWalletIsHiddenOrDestroyed) {
    const Task<> hidden = Fly(10);
    Wait(0.3);
    wallet->Owner().SetActive(false);
    Wait(0.05);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_THAT(wallet->Owner().GetAllInChildren<CurrencyItem>(), testing::IsEmpty());
    // A wallet that is already hidden must hand back a finished task.
    EXPECT_TRUE(Fly(10).IsCompleted());

    wallet->Owner().SetActive(true);
    const Task<> destroyed = Fly(10);
    Wait(0.3);
    // Still pending here, so it is the destruction that completes it.
    EXPECT_TRUE(destroyed.IsPending());
    wallet->Owner().Destroy();
    Wait(0.05);
    EXPECT_TRUE(destroyed.IsCompleted());
}

TEST_F(WalletTest, StarsFillTheNextSlotAndThenTheLast) {
    auto& stars = AddStarsInWordListWallet(SceneObject::Create("List"), Common::Kit::Sized(300, 60));
    // CountItems watches the children of the fixture's wallet, so the star wallet takes its place.
    wallet = stars;
    StarsInWordListCounter& slots = *stars.StarsCounter();
    // Three slots with one star found: index 3, the fourth, is switched off, and the next star
    // belongs at index 1.
    slots.UpdateStars(3, 1, true);
    EXPECT_FALSE(slots.stars[3].image->Owner().IsActive());
    EXPECT_EQ(slots.GetNextStarFound().Get(), &slots.stars[1].image->Owner());

    // Seven is beyond the five slots and is logged once. With six found no slot is free, so the
    // next star flies to the last one.
    slots.UpdateStars(7, 6, true);
    EXPECT_EQ(log.Take("more than 5"), 1);
    EXPECT_EQ(CountItems(stars.CreateCurrencyItemsAt(1, {200, 200}, CurrencyMovement::Single)), 1U);
    EXPECT_EQ(stars.currencyDestination.Get(), &slots.stars.back().image->Owner());
}

TEST_F(WalletTest, TheBannerMergesRequestsButKeepsOneMadeAsItCloses) {
    const auto banner = CurrencyRewardAnim::Instance();
    const Task<> first = banner->OpenThenAnimAddingCurrencyThenClose(30);
    Wait(0.5);
    // While the banner is busy, a request gets the running task back, and the amount shown stays
    // at 30.
    EXPECT_EQ(banner->OpenThenAnimAddingCurrencyThenClose(45), first);
    EXPECT_TRUE(Shows("x 30"));
    WaitUntil([&] { return first.IsCompleted(); });
    EXPECT_FALSE(GameState::IsInputLocked());

    // Made with no wait after the first task ends, so the banner may still be closing. The request
    // must not be lost, and its own amount has to appear.
    const Task<> second = banner->OpenThenAnimAddingCurrencyThenClose(12);
    WaitUntil([] { return Shows("x 12"); });
    WaitUntil([&] { return second.IsCompleted(); });

    const Task<> empty = banner->OpenThenAnimAddingCurrencyThenClose(0);
    WaitUntil([&] { return empty.IsCompleted(); }, 1);
    EXPECT_EQ(log.Take("Currency amount value 0"), 1);
}

}  // namespace
}  // namespace Vellamir::Testing
