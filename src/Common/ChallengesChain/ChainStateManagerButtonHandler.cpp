/*
 * Turns clicks into moves on a chain. The base subscribes to its `Button` on start, and each
 * derived class makes one move in `OnClick`. The chain is looked up anew on each click, and its
 * exceptions are not caught here.
 */
#include "Common/ChallengesChain/ChainStateManagerButtonHandler.h"

#include "Common/ChallengesChain/ChainStateManager.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Guid.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

using namespace Engine;

ChainStateManager& ChainStateManagerButtonHandler::ChainStateManager() const {
    // Looked up late, so a main chain activated after this button still serves.
    const auto chain = chainStateManager_ ? chainStateManager_ : Common::ChainStateManager::Main();
    if (!chain)
        throw InvalidOperationError("The button has no chain. Action: set ChainStateManager, or create a chain");
    return *chain;
}

void ChainStateManagerButtonHandler::SetChainStateManager(Handle<Common::ChainStateManager> chain) {
    if (!chain) throw ArgumentNullError("ChainStateManager");
    chainStateManager_ = chain;
}

void ChainStateManagerButtonHandler::OnStarted() {
    Get<Button>()->Clicked.Subscribe(this, [this] {
        // A refused move throws here and so skips `Performed`.
        OnClick();
        Performed.Raise(*this);
    });
}

void ForceChainCompletedButtonHandler::OnClick() {
    ChainStateManager().ForceCompleteState();
}

void ResetChainProgressButtonHandler::OnClick() {
    ChainStateManager().ResetChain();
}

void MarkChallengeAsSucceedButtonHandler::OnClick() {
    ChainStateManager().MarkCurrentChallengeAsSucceeded();
}

void MarkChallengeAsFailedButtonHandler::OnClick() {
    ChainStateManager().MarkCurrentChallengeAsFailed();
}

void StartChallengeButtonHandler::OnClick() {
    ChainStateManager().StartCurrentChallenge(NewGuid());
}

void ForceChallengeAvailabilityButtonHandler::OnClick() {
    const bool available = availability == Availability::Available;
    // Only the from moment changes; the states of the challenges stay as they are.
    ChainStateManager().Provider().SetFromDateTime(available ? DateTime::MinValue() : DateTimeNowProvider::GetNow());
}

}  // namespace Vellamir::Common
