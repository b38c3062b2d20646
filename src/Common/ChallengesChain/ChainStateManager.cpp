/*
 * Runs a chain of challenges as a small state machine over saved data. The current index and the
 * chain's state are not stored but worked out on each call from the list of states, the provider's
 * verdict and the final action flag. A move on a challenge checks that it is allowed, finds the
 * current one, changes it in the cached list and writes the whole list back. A success also
 * restarts the provider's wait, and that wait decides when the index steps on to the next
 * challenge.
 */
#include "Common/ChallengesChain/ChainStateManager.h"

#include <algorithm>
#include <utility>

#include "Common/Saves/SaveManager.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Text/Format.h"

namespace Vellamir::Common {

using namespace Engine;

namespace {

// Each of these follows `guid` in a save key, so a changed suffix loses sight of what players have
// saved.
constexpr const char* ChallengesKey = ".challenges";
constexpr const char* LastStartedKey = ".lastStartedChallenge";
constexpr const char* FinalActionKey = ".finalActionPerformed";

struct MainChain {
    Handle<ChainStateManager> chain;
};

}  // namespace

std::shared_ptr<ChainStateManager> ChainStateManager::CreateInstance(
    std::string saveKey, int nChallenge, std::shared_ptr<IAvailabilityFromDateTimeProvider> availabilityProvider) {
    return Create<ChainStateManager>([&](ChainStateManager& chain) {
        chain.guid = std::move(saveKey);
        chain.nChallenge = nChallenge;
        // The setter throws on null, so a missing provider shows here and not at the first query.
        chain.SetNewChallengeAvailabilityProvider(std::move(availabilityProvider));
    });
}

Handle<ChainStateManager> ChainStateManager::Main() {
    return PerRun<MainChain>().chain;
}

void ChainStateManager::OnActivated() {
    // Makes the next use load the save again.
    initializationState_ = InitializationState::None;
    if (!Main()) PerRun<MainChain>().chain = this;
}

// Callers get the cache itself, so whoever writes to it must also save it. Of a save with 3
// states, a chain of 5 keeps them and adds two of None; of a save with 7 it keeps the first 5.
std::vector<ChallengeState>& ChainStateManager::States() const {
    if (initializationState_ == InitializationState::None) {
        initializationState_ = InitializationState::IsInitializing;
        challengeStates_ =
            SaveManager::TryGetArray<ChallengeState>(guid + ChallengesKey).value_or(std::vector<ChallengeState>());
        // The save may come from a chain of another length, which this one could never complete.
        challengeStates_.resize(std::max(nChallenge, 0), ChallengeState::None);
        initializationState_ = InitializationState::Initialized;
    }
    return challengeStates_;
}

ChainState ChainStateManager::ChainState() const {
    // Comes first because a chain of no challenges counts as complete here, while
    // `CurrentChallengeState` would throw for it.
    if (NSucceededChallenge() == nChallenge) {
        return FinalChainActionHasBeenPerformed() ? ChainState::ActionOnChainCompletedHasBeenPerformed
                                                  : ChainState::ChainCompletedPendingAction;
    }
    switch (CurrentChallengeState()) {
        case ChallengeState::None:
        case ChallengeState::Succeeded:
            return IsNextAvailable() ? ChainState::NewChallenge : ChainState::PendingNewChallenge;
        case ChallengeState::Started: return ChainState::ContinueChallenge;
        case ChallengeState::Failed: return ChainState::RetryChallenge;
    }
    return ChainState::None;
}

int ChainStateManager::NSucceededChallenge() const {
    return static_cast<int>(std::ranges::count(States(), ChallengeState::Succeeded));
}

int ChainStateManager::CurrentChallengeIndex() const {
    const std::vector<ChallengeState>& states = States();
    const int last = static_cast<int>(states.size()) - 1;
    // The last challenge that is not None is the current one, or the one after it once it is won
    // and the wait is over. With Succeeded, Succeeded, None the index is 1 during the wait and 2
    // after it; a Started or Failed challenge stays current.
    for (int index = last; index >= 0; --index) {
        if (states[index] == ChallengeState::None) continue;
        // The provider is asked last, so a chain with no win to move on from needs none here.
        const bool movesOn = states[index] == ChallengeState::Succeeded && index < last && IsNextAvailable();
        return movesOn ? index + 1 : index;
    }
    return 0;
}

ChallengeState ChainStateManager::GetChallengeStateAt(int challengeIndex) const {
    ThrowIfOutOfRange(challengeIndex);
    return States()[challengeIndex];
}

void ChainStateManager::SetChallengeStateAt(int challengeIndex, ChallengeState state) {
    ThrowIfOutOfRange(challengeIndex);
    States()[challengeIndex] = state;
    SaveManager::SetArray(guid + ChallengesKey, States());
}

std::shared_ptr<IAvailabilityFromDateTimeProvider> ChainStateManager::NewChallengeAvailabilityProvider() const {
    if (newChallengeAvailabilityProvider_) return newChallengeAvailabilityProvider_;
    // Null as well when the asset does not implement the interface.
    return std::dynamic_pointer_cast<IAvailabilityFromDateTimeProvider>(newChallengeAvailabilityProviderObj);
}

void ChainStateManager::SetNewChallengeAvailabilityProvider(
    std::shared_ptr<IAvailabilityFromDateTimeProvider> provider) {
    if (!provider) throw ArgumentNullError("NewChallengeAvailabilityProvider");
    newChallengeAvailabilityProvider_ = std::move(provider);
}

IAvailabilityFromDateTimeProvider& ChainStateManager::Provider() const {
    // The temporary `shared_ptr` ends here, but a member still owns the provider; the reference
    // holds until that member is replaced.
    IAvailabilityFromDateTimeProvider* provider = NewChallengeAvailabilityProvider().get();
    if (!provider)
        throw InvalidOperationError("The chain has no provider. Action: set NewChallengeAvailabilityProvider");
    return *provider;
}

std::string ChainStateManager::LastStartedChallengeID() const {
    return SaveManager::GetString(guid + LastStartedKey);
}

bool ChainStateManager::FinalChainActionHasBeenPerformed() const {
    return SaveManager::GetBool(guid + FinalActionKey);
}

void ChainStateManager::StartCurrentChallenge(const std::string& challengeID) {
    ThrowIfFinalActionPerformed();
    // The current challenge of a pending or completed chain is one that was won: starting it would erase the win.
    if (!IsPlayable(ChainState())) {
        throw InvalidOperationError(
            Format("Cannot start challenge because the current challenge is not available. Should be failed, succeed "
                   "or none with {0} returning {1}",
                   "NewChallengeAvailabilityProvider", Availability::Available));
    }
    // A started challenge may be started again; it then only gets the new id.
    SetCurrentState(ChallengeState::Started);
    SaveManager::SetString(guid + LastStartedKey, challengeID);
}

void ChainStateManager::MarkCurrentChallengeAsStarted() {
    ThrowIfFinalActionPerformed();
    // Leaves the last started id as it was.
    SetCurrentState(ChallengeState::Started);
}

void ChainStateManager::MarkCurrentChallengeAsSucceeded() {
    ThrowIfNotStarted();
    SetCurrentState(ChallengeState::Succeeded);
    // With an offset of one day, a win at 18:00 keeps this challenge current until 18:00 the next
    // day.
    Provider().SetFromDateTime(DateTimeNowProvider::GetNow());
}

void ChainStateManager::MarkCurrentChallengeAsFailed() {
    ThrowIfNotStarted();
    SetCurrentState(ChallengeState::Failed);
}

void ChainStateManager::MarkFinalChainActionAsPerformed() {
    ThrowIfFinalActionPerformed();
    SaveManager::SetBool(guid + FinalActionKey, true);
}

void ChainStateManager::ResetCurrentChallengeState() {
    ThrowIfFinalActionPerformed();
    // The index then falls back to a win just before it, and returns here if the wait after that
    // win is over.
    SetCurrentState(ChallengeState::None);
    SaveManager::SetString(guid + LastStartedKey, "");
}

void ChainStateManager::ResetChain() {
    // Needs no check of the final action, since `Fill` clears that flag.
    Fill(ChallengeState::None);
    SaveManager::SetString(guid + LastStartedKey, "");
    Provider().SetFromDateTime(DateTime::MinValue());
}

void ChainStateManager::ForceCompleteState() {
    Fill(ChallengeState::Succeeded);
}

void ChainStateManager::ForceState(Common::ChainState state) {
    if (IsCompleted(state)) {
        ForceCompleteState();
        // `Fill` has just cleared the flag, so this does not throw even when the action was
        // performed before.
        if (state == ChainState::ActionOnChainCompletedHasBeenPerformed) MarkFinalChainActionAsPerformed();
        return;
    }
    // Otherwise just the last of the won challenges would change, and a final action already
    // performed would stay on record.
    if (IsCompleted(ChainState())) ResetChain();
    if (state == ChainState::None) return;

    SetCurrentState(state == ChainState::ContinueChallenge ? ChallengeState::Started
                    : state == ChainState::RetryChallenge  ? ChallengeState::Failed
                                                           : ChallengeState::None);
    // Puts the wait in line with the state asked for: over for the playable ones, begun now for
    // PendingNewChallenge.
    Provider().SetFromDateTime(IsPlayable(state) ? DateTime::MinValue() : DateTime::Now());
}

void ChainStateManager::Fill(ChallengeState state) {
    std::ranges::fill(States(), state);
    SaveManager::SetArray(guid + ChallengesKey, States());
    SaveManager::SetBool(guid + FinalActionKey, false);
}

void ChainStateManager::ThrowIfOutOfRange(int challengeIndex) const {
    // Is -1 for an empty list, which refuses every index.
    const int last = static_cast<int>(States().size()) - 1;
    if (challengeIndex >= 0 && challengeIndex <= last) return;
    throw OutOfRangeError(
        Format("{0} is out of range. Min index: 0, Max index: {1} (challengeIndex)", challengeIndex, last));
}

void ChainStateManager::ThrowIfFinalActionPerformed() const {
    if (!FinalChainActionHasBeenPerformed()) return;
    throw InvalidOperationError("FinalChainActionHasBeenPerformed = true. You have to reset the chain (ResetChain())");
}

void ChainStateManager::ThrowIfNotStarted() const {
    // Comes first so that the message asks for a reset when that is what is needed.
    ThrowIfFinalActionPerformed();
    if (CurrentChallengeState() == ChallengeState::Started) return;
    throw InvalidOperationError("CurrentChallenge must be started (StartCurrentChallenge())");
}

}  // namespace Vellamir::Common
