/*
 * Writes the player's star count over the count that the next collection item needs. Both are read
 * anew on each call, so nothing here can go stale.
 */
#include "WordSearch/CurrencyWallet/StarsWalletCounter.h"

#include <fmt/format.h>

#include "Engine/Graphics/Label.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

void StarsWalletCounter::UpdateCurrencyAmountText() {
    CollectionItemData next;
    CollectionsConfig::Instance()->TryGetNextUnlockedItemDatas(next);
    currencyAmountText->SetText(fmt::format("{}/{}", UserDatas::Star(), next.nStarToUnlock));
}

}  // namespace Vellamir::WordSearch
