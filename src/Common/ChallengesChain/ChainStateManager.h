/*
 * Declares a chain whose progress lives in a cached list, loaded by the first method that needs it
 * and saved on each change. Its key and its length must be set before that load, which
 * `Initialize` merely brings forward. The moves of the interface keep its rules, while
 * `SetChallengeStateAt`, `MarkCurrentChallengeAsStarted` and `ForceState` pass over some of them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/ChallengesChain/ChainInterfaces.h"
#include "Common/Services/IInitializable.h"
#include "Engine/Core/Handle.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// A fixed number of challenges played in order, kept in the save store. It loads itself on first use.
class ChainStateManager final : public Engine::Asset, public IChainStateManager, public IInitializable {
public:
    /// The prefix of its save keys.
    std::string guid;
    // Sizes the list on loading, while `ChainState` reads it afresh: raised from 5 to 6 after the
    // load, five wins no longer complete the chain.
    int nChallenge = 5;
    /// An `IAvailabilityFromDateTimeProvider`, used when none was set in code.
    std::shared_ptr<Engine::Asset> newChallengeAvailabilityProviderObj;

    static std::shared_ptr<ChainStateManager> CreateInstance(
        std::string saveKey, int nChallenge, std::shared_ptr<IAvailabilityFromDateTimeProvider> availabilityProvider);
    /// The first chain activated, while it lives.
    static Engine::Handle<ChainStateManager> Main();

    // Does not load anything: it stays None until something asks for the states.
    Common::InitializationState InitializationState() const override { return initializationState_; }
    void Initialize() override { States(); }

    Common::ChainState ChainState() const override;
    int NChallenge() const override { return nChallenge; }
    int NSucceededChallenge() const override;
    int CurrentChallengeIndex() const override;
    // Throws `OutOfRangeError` in a chain of no challenges.
    ChallengeState CurrentChallengeState() const override { return GetChallengeStateAt(CurrentChallengeIndex()); }
    ChallengeState GetChallengeStateAt(int challengeIndex) const override;
    // Saves at once, but checks only the index and leaves the provider and the last started id
    // alone.
    void SetChallengeStateAt(int challengeIndex, ChallengeState state);

    std::shared_ptr<IAvailabilityFromDateTimeProvider> NewChallengeAvailabilityProvider() const override;
    void SetNewChallengeAvailabilityProvider(std::shared_ptr<IAvailabilityFromDateTimeProvider> provider) override;
    /// The same provider; throws when there is none.
    IAvailabilityFromDateTimeProvider& Provider() const;
    std::string LastStartedChallengeID() const override;
    bool FinalChainActionHasBeenPerformed() const override;

    void StartCurrentChallenge(const std::string& challengeID) override;
    /// Whatever its state was.
    void MarkCurrentChallengeAsStarted();
    void MarkCurrentChallengeAsSucceeded() override;
    void MarkCurrentChallengeAsFailed() override;
    void MarkFinalChainActionAsPerformed() override;
    void ResetCurrentChallengeState() override;

    void ResetChain() override;
    void ForceCompleteState() override;
    /// For developer tools.
    void ForceState(Common::ChainState state);

private:
    void OnActivated() override;

    std::vector<ChallengeState>& States() const;
    // Throws when there is no provider.
    bool IsNextAvailable() const { return Provider().Availability() == Availability::Available; }
    // The index is found before the change, because the new state may move it.
    void SetCurrentState(ChallengeState state) { SetChallengeStateAt(CurrentChallengeIndex(), state); }
    void Fill(ChallengeState state);
    void ThrowIfOutOfRange(int challengeIndex) const;
    void ThrowIfFinalActionPerformed() const;
    void ThrowIfNotStarted() const;

    // Wins over the asset, and is null until the setter is called.
    std::shared_ptr<IAvailabilityFromDateTimeProvider> newChallengeAvailabilityProvider_;
    // Mutable so that const queries can load it; it matches the save only once
    // `initializationState_` is Initialized.
    mutable std::vector<ChallengeState> challengeStates_;
    mutable Common::InitializationState initializationState_ = Common::InitializationState::None;
};

}  // namespace Vellamir::Common
