/*
 * Fires an animator trigger, then waits a configured number of seconds. The wait isn't tied to the
 * clip, so timeToUnfold and timeToFold must be kept in step with it.
 */
#include "WordSearch/CurrencyWallet/CurrencyWalletFolding.h"

#include "Common/Services/ApplicationPlayToken.h"

namespace Vellamir::WordSearch {

Engine::Task<> CurrencyWalletFolding::Unfold() {
    foldingAnimator->SetTrigger(UNFOLD_TRIGGER_KEY);
    co_await Engine::Delay(Engine::Seconds(timeToUnfold), Common::ApplicationPlayToken::Token());
}

Engine::Task<> CurrencyWalletFolding::Fold() {
    foldingAnimator->SetTrigger(FOLD_TRIGGER_KEY);
    co_await Engine::Delay(Engine::Seconds(timeToFold), Common::ApplicationPlayToken::Token());
}

}  // namespace Vellamir::WordSearch
