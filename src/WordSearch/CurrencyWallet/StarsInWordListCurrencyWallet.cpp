/*
 * Points the wallet at a star slot before its base class creates flying items. The three overrides
 * share this step, which reads the counter's found flags. The counter therefore has to be updated
 * between two flights, or the second aims at the same slot as the first.
 */
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"

#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"

namespace Vellamir::WordSearch {

using namespace Engine;

Task<> StarsInWordListCurrencyWallet::CreateCurrencyItemsAt(int currencyItemAmount, Vector2 fromPosition,
                                                            CurrencyMovement movementSettings,
                                                            std::function<void()> disableOriginCurrencies) {
    AimAtNextSlot();
    return CurrencyWallet::CreateCurrencyItemsAt(currencyItemAmount, fromPosition, movementSettings,
                                                 std::move(disableOriginCurrencies));
}

Task<> StarsInWordListCurrencyWallet::CreateCurrencyItemInCircle(int currencyItemsAmount, Vector2 center,
                                                                 Common::Range currencyLocalScaleRange, float radius) {
    AimAtNextSlot();
    return CurrencyWallet::CreateCurrencyItemInCircle(currencyItemsAmount, center, currencyLocalScaleRange, radius);
}

void StarsInWordListCurrencyWallet::CreateCurrencyItemsFromPositions(const std::vector<Vector2>& points) {
    AimAtNextSlot();
    CurrencyWallet::CreateCurrencyItemsFromPositions(points);
}

void StarsInWordListCurrencyWallet::AimAtNextSlot() {
    // With no slots the handle is empty and the earlier destination stays, which after
    // AddStarsInWordListWallet is the row itself.
    if (const auto slot = starsCounter->GetNextStarFound()) currencyDestination = slot;
}

}  // namespace Vellamir::WordSearch
