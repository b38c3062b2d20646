/*
 * Displays how much of a consumable the player has, through an animated counter if there is one
 * and as plain text with separated digits otherwise.
 */
#include "WordSearch/CurrencyWallet/CurrencyWalletCounter.h"

#include "Common/System/IntExtension.h"
#include "Engine/Graphics/Label.h"
#include "WordSearch/UI/Widgets/CounterIncrementation.h"

namespace Vellamir::WordSearch {

void CurrencyWalletCounter::OnStarted() {
    hasStarted_ = true;
    if (counterIncrementation) counterIncrementation->SetCounter(Consumables::GetAmount(consumable));
}

void CurrencyWalletCounter::UpdateCurrencyAmountText() {
    constexpr float CountSeconds = 0.5F;
    const int amount = Consumables::GetAmount(consumable);
    if (counterIncrementation) {
        // An update that comes before OnStarted asks for zero seconds, so the first amount does
        // not count up.
        counterIncrementation->LerpTo(amount, hasStarted_ ? CountSeconds : 0);
    } else {
        currencyAmountText->SetText(Common::IntExtension::WithSpaceSeparator(amount));
    }
}

}  // namespace Vellamir::WordSearch
