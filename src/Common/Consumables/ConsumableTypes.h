#pragma once

namespace Vellamir::Common {

enum class ConsumableType { Currency = 0, Booster = 1 };

/// Where an added amount comes from.
enum class SourceType { SoftCurrencyPurchase = 0, HardCurrencyPurchase = 1, Reward = 2, Cheat = 3, Ads = 4, Other = 5 };

/// Where a removed amount goes.
enum class SinkType { BoosterUsage = 0, BoosterPurchase = 1, CosmeticPurchase = 2, Other = 3 };

}  // namespace Vellamir::Common
