#pragma once

#include <optional>

#include "Common/System/IPlayableAsync.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The play/pause machine with hooks that take time. A hook that fails fails the transition, and the state stays as it
/// was.
class APlayableAsyncComponent : public Engine::Component, public IPlayableAsync {
public:
    PlayableState State() const override { return state_; }
    Engine::Event<IPlayableAsync&>& StateUpdated() override { return stateUpdated_; }

    Engine::Task<bool> Play() override;
    Engine::Task<bool> Pause() override;
    Engine::Task<> ResetAndPlay() override;
    Engine::Task<> ResetAndPause() override;
    void Reset() override;

protected:
    void SetState(PlayableState state);

    /// Each time it leaves None; callers that arrive meanwhile share the one task. If that fails, it is not tried
    /// again.
    virtual Engine::Task<> FirstPlayOrRestartInitialize() = 0;
    virtual Engine::Task<> OnPlay() { return Engine::CompletedTask(); }
    virtual Engine::Task<> OnPause() { return Engine::CompletedTask(); }
    virtual void OnReset() {}

    void OnRemoved() override { stateUpdated_.Clear(); }

private:
    Engine::Task<bool> Enter(PlayableState state, Engine::Task<> (APlayableAsyncComponent::*hook)());

    PlayableState state_ = PlayableState::None;
    Engine::Event<IPlayableAsync&> stateUpdated_;
    std::optional<Engine::Task<>> initializationTask_;
};

}  // namespace Vellamir::Common
