/*
 * Bridges the callback of `ShowRewardedAd` to a task that completes with the same answer.
 */
#include "Engine/Device/Publisher.h"

namespace Vellamir::Engine {

Task<bool> Publisher::WatchRewardedAd(bool showError) {
    const CompletionSource<bool> result;
    ShowRewardedAd([result](bool watched) { result.TrySetResult(watched); }, showError);
    return result.GetTask();
}

}  // namespace Vellamir::Engine
