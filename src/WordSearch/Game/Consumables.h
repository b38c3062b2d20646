#pragma once

#include "Common/Consumables/ConsumablesManager.h"

namespace Vellamir::WordSearch {

/// The save knows them by name.
enum class Consumable { Coin = 0, Fan = 1, Hint = 2, Star = 3 };

/// The player's inventory: `Consumables::Add(Consumable::Coin, 10, SourceType::Reward, "daily_gift")`.
using Consumables = Common::ConsumablesManager<Consumable>;
using Common::SinkType;
using Common::SourceType;

/// The classification to give to `Consumables::Initialize`.
constexpr Common::ConsumableType GetConsumableType(Consumable consumable) {
    const bool isBooster = consumable == Consumable::Fan || consumable == Consumable::Hint;
    return isBooster ? Common::ConsumableType::Booster : Common::ConsumableType::Currency;
}

}  // namespace Vellamir::WordSearch
