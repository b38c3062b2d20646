#pragma once

#include "Common/ChallengesChain/AvailabilityInterfaces.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

class ChainStateManager;

/// Beside a `Button`: the base of the developer buttons that drive a chain by hand.
class ChainStateManagerButtonHandler : public Engine::Component {
public:
    /// After each click that the chain accepted.
    Engine::Event<ChainStateManagerButtonHandler&> Performed;

    /// The chain that was set, else the main one. Throws when there is neither.
    Common::ChainStateManager& ChainStateManager() const;
    /// Throws when it is empty.
    void SetChainStateManager(Engine::Handle<Common::ChainStateManager> chain);

protected:
    void OnStarted() override;
    virtual void OnClick() = 0;

private:
    Engine::Handle<Common::ChainStateManager> chainStateManager_;
};

class ForceChainCompletedButtonHandler final : public ChainStateManagerButtonHandler {
    void OnClick() override;
};

class ResetChainProgressButtonHandler final : public ChainStateManagerButtonHandler {
    void OnClick() override;
};

class MarkChallengeAsSucceedButtonHandler final : public ChainStateManagerButtonHandler {
    void OnClick() override;
};

class MarkChallengeAsFailedButtonHandler final : public ChainStateManagerButtonHandler {
    void OnClick() override;
};

/// Starts the current challenge under a random id.
class StartChallengeButtonHandler final : public ChainStateManagerButtonHandler {
    void OnClick() override;
};

/// Ends the wait for the next challenge, or begins it anew.
class ForceChallengeAvailabilityButtonHandler final : public ChainStateManagerButtonHandler {
public:
    Availability availability = Availability::Available;

private:
    void OnClick() override;
};

}  // namespace Vellamir::Common
