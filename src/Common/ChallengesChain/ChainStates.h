#pragma once

// The numbers are saved.
namespace Vellamir::Common {

enum class ChallengeState { None = 0, Started = 1, Succeeded = 2, Failed = 3 };

enum class ChainState {
    None = -1,
    /// A challenge was won, and the next one is not available yet.
    PendingNewChallenge = 0,
    NewChallenge = 1,
    ContinueChallenge = 2,
    RetryChallenge = 3,
    ChainCompletedPendingAction = 4,
    ActionOnChainCompletedHasBeenPerformed = 5,
};

/// The current challenge can be played now.
constexpr bool IsPlayable(ChainState state) {
    return state == ChainState::NewChallenge || state == ChainState::ContinueChallenge ||
           state == ChainState::RetryChallenge;
}

/// Every challenge was won.
constexpr bool IsCompleted(ChainState state) {
    return state == ChainState::ChainCompletedPendingAction ||
           state == ChainState::ActionOnChainCompletedHasBeenPerformed;
}

}  // namespace Vellamir::Common
