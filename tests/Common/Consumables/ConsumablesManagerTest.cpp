/*
 * Exercises the store of countable goods: its amounts, its save, and the separate amounts meant
 * for display. The store is used through static functions, so the fixture subscribes to its two
 * events before a test initialises it and records each update as good, new amount and change.
 * Amounts come from the save if it can be read, and otherwise from the initial list. Real amounts
 * change at once, while a frozen display amount holds still until it is released.
 */
#include <limits>
#include <tuple>

#include <gmock/gmock.h>

#include "Common/Consumables/ConsumablesManager.h"
#include "Common/Saves/SaveManager.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Good { Coin, Fan, Hint };
using Goods = ConsumablesManager<Good>;
using Update = std::tuple<Good, int, int>;

class ConsumablesManagerTest : public Testing::EngineTest {
protected:
    ConsumablesManagerTest() {
        Goods::ConsumableAmountUpdated().Subscribe(
            [this](Good id, int amount, int delta) { updates.emplace_back(id, amount, delta); });
        Goods::ConsumableDisplayAmountUpdated().Subscribe(
            [this](Good id, int amount, int delta) { shown.emplace_back(id, amount, delta); });
    }

    // The fan is listed before the coin, against the order of the enum, so that tests can see
    // which order the store keeps.
    static void Initialize() {
        Goods::Initialize([](Good id) { return id == Good::Coin ? ConsumableType::Currency : ConsumableType::Booster; },
                          Goods::Amounts{{Good::Fan, 3}, {Good::Coin, 50}});
    }

    static std::string Saved() { return SaveManager::GetString("consumables"); }

    std::vector<Update> updates;
    std::vector<Update> shown;
};

TEST_F(ConsumablesManagerTest, TheInitialAmountsAreSavedWithTheFirstChangeAndThenNoLongerApply) {
    Initialize();
    // Initialising alone writes no save; the first change writes every registered amount,
    // including the untouched fan.
    EXPECT_EQ(Saved(), "");
    EXPECT_FALSE(Goods::ConsumableIDIsRegistered(Good::Hint));

    Goods::Add(Good::Hint, 2, SourceType::Reward, "test");
    Goods::Remove(Good::Coin, 50, SinkType::CosmeticPurchase, "test");
    // Goods keep the order of the initial list, and one first seen later, like the hint, is
    // appended.
    EXPECT_EQ(Saved(), R"({"Fan":3,"Coin":0,"Hint":2})");
    EXPECT_THAT(updates, ElementsAre(Update{Good::Hint, 2, 2}, Update{Good::Coin, 0, -50}));
    EXPECT_EQ(shown, updates);

    SaveManager::Save();
    Restart();
    Initialize();
    // The coins were spent down to 0, and the initial 50 must not be granted again after a
    // restart.
    EXPECT_EQ(Goods::GetAmount(Good::Coin), 0);
    EXPECT_THAT(Goods::GetRegisteredConsumableIDs(), ElementsAre(Good::Fan, Good::Coin, Good::Hint));
}

TEST_F(ConsumablesManagerTest, AChangeBeforeInitializeLeavesTheSaveAlone) {
    SaveManager::SetString("consumables", R"({"Coin":900})");
    // Without these exceptions a change would start from empty amounts and overwrite the 900 coins
    // already saved.
    EXPECT_THROW(Goods::Add(Good::Coin, 1, SourceType::Reward, "test"), Engine::InvalidOperationError);
    EXPECT_THROW(Goods::SetAmount(Good::Coin, 1), Engine::InvalidOperationError);
    EXPECT_THROW(Goods::TryRemove(Good::Coin, 1, SinkType::Other, "test"), Engine::InvalidOperationError);
    EXPECT_EQ(Saved(), R"({"Coin":900})");
}

TEST_F(ConsumablesManagerTest, AnUnreadableSaveIsAFirstLaunch) {
    // This is valid JSON but not an object, so the store logs it and falls back to the initial
    // amounts.
    SaveManager::SetString("consumables", "[1]");
    Initialize();
    EXPECT_EQ(log.Take("Fail to deserialize json"), 1);
    EXPECT_EQ(Goods::GetAmount(Good::Coin), 50);
}

TEST_F(ConsumablesManagerTest, SumsSaturate) {
    constexpr int Max = std::numeric_limits<int>::max();
    Initialize();
    Goods::Add(Good::Coin, Max, SourceType::Cheat, "test");
    // Adding the largest int to 50 would overflow. The amount stops at the limit, and the event
    // reports the change that really took place, which is 50 less than was asked for.
    EXPECT_THAT(updates, ElementsAre(Update{Good::Coin, Max, Max - 50}));
}

TEST_F(ConsumablesManagerTest, RefusedChangesChangeNothing) {
    Initialize();
    // TryRemove answers false when the stock is too small, the good is unknown, or a booster is
    // taken for a reason other than its use. A negative count throws instead, as does Remove when
    // there is not enough.
    EXPECT_FALSE(Goods::TryRemove(Good::Coin, 51, SinkType::Other, "test"));
    EXPECT_FALSE(Goods::TryRemove(Good::Hint, 1, SinkType::BoosterUsage, "test"));
    EXPECT_FALSE(Goods::TryRemove(Good::Fan, 1, SinkType::BoosterPurchase, "test"));
    EXPECT_EQ(log.Take(Engine::LogLevel::Error, "without specifying that we are \"using\" it"), 1);
    EXPECT_THROW(Goods::Remove(Good::Coin, 51, SinkType::Other, "test"), Engine::OutOfRangeError);
    EXPECT_THROW(Goods::Add(Good::Coin, -1, SourceType::Other, "test"), Engine::OutOfRangeError);
    EXPECT_THROW(Goods::TryRemove(Good::Coin, -1, SinkType::Other, "test"), Engine::OutOfRangeError);
    EXPECT_THROW(Goods::SetAmount(Good::Hint, -1), Engine::OutOfRangeError);
    EXPECT_THAT(updates, IsEmpty());
    EXPECT_EQ(Saved(), "");

    // Using two boosters at once is allowed and succeeds, but leaves a warning.
    EXPECT_TRUE(Goods::TryRemove(Good::Fan, 2, SinkType::BoosterUsage, "test"));
    EXPECT_EQ(log.Take(Engine::LogLevel::Warning, "different than one booster"), 1);
}

TEST_F(ConsumablesManagerTest, AFrozenDisplayCatchesUpWhenReleased) {
    Initialize();
    Goods::FreezeDisplayAmountToAmount(Good::Coin);
    Goods::FreezeDisplayAmountToAmount(Good::Fan);
    Goods::Add(Good::Coin, 20, SourceType::Reward, "test");
    EXPECT_EQ(Goods::GetDisplayAmountStr(Good::Coin), "50");
    EXPECT_EQ(Goods::GetAmountStr(Good::Coin), "70");
    // The coins have changed from 50 to 70, but the display event waits as long as the amount is
    // frozen.
    EXPECT_THAT(shown, IsEmpty());

    Goods::UnfreezeAllDisplayAmounts();
    // The coin has already been released by the call above, so this must not raise a second event.
    // The fan's event reports a change of 0, because its amount never moved while frozen.
    Goods::UnfreezeDisplayAmount(Good::Coin);
    EXPECT_THAT(shown, ElementsAre(Update{Good::Coin, 70, 20}, Update{Good::Fan, 3, 0}));
    EXPECT_THAT(updates, ElementsAre(Update{Good::Coin, 70, 20}));
}

}  // namespace
}  // namespace Vellamir::Common
