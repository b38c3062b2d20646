#pragma once

#include <memory>
#include <string>

#include "Common/ChallengesChain/AvailabilityInterfaces.h"
#include "Common/ChallengesChain/ChainStates.h"

namespace Vellamir::Common {

class IChainStateProvider {
public:
    virtual ~IChainStateProvider() = default;

    virtual Common::ChainState ChainState() const = 0;
};

class IReadOnlyChallengesChain {
public:
    virtual ~IReadOnlyChallengesChain() = default;

    virtual int NChallenge() const = 0;
    virtual int NSucceededChallenge() const = 0;
    /// A challenge that was won stays the current one until the next is available.
    virtual int CurrentChallengeIndex() const = 0;
    virtual ChallengeState CurrentChallengeState() const = 0;
    /// Throws `OutOfRangeError`.
    virtual ChallengeState GetChallengeStateAt(int challengeIndex) const = 0;
};

class IChainStateManager : public IChainStateProvider, public IReadOnlyChallengesChain {
public:
    /// Gates each next challenge. Null when there is none; setting null throws.
    virtual std::shared_ptr<IAvailabilityFromDateTimeProvider> NewChallengeAvailabilityProvider() const = 0;
    virtual void SetNewChallengeAvailabilityProvider(std::shared_ptr<IAvailabilityFromDateTimeProvider> provider) = 0;
    virtual std::string LastStartedChallengeID() const = 0;
    virtual bool FinalChainActionHasBeenPerformed() const = 0;

    // The moves. One that is not allowed throws `InvalidOperationError` and changes nothing; none is allowed between
    // the final action and a reset.

    /// Not while the chain is pending or completed.
    virtual void StartCurrentChallenge(const std::string& challengeID) = 0;
    /// These two need a started challenge. A success begins the wait for the next one.
    virtual void MarkCurrentChallengeAsSucceeded() = 0;
    virtual void MarkCurrentChallengeAsFailed() = 0;
    virtual void MarkFinalChainActionAsPerformed() = 0;
    virtual void ResetCurrentChallengeState() = 0;

    /// The first challenge is available at once.
    virtual void ResetChain() = 0;
    virtual void ForceCompleteState() = 0;
};

}  // namespace Vellamir::Common
