#pragma once

#include "WordSearch/CurrencyWallet/CurrencyWalletCounter.h"

namespace Vellamir::WordSearch {

/// Shows the player's stars against those that the next collection item takes: "34/50".
class StarsWalletCounter final : public CurrencyWalletCounter {
public:
    void UpdateCurrencyAmountText() override;

private:
    void OnStarted() override { UpdateCurrencyAmountText(); }
};

}  // namespace Vellamir::WordSearch
