#pragma once

#include <optional>
#include <utility>

#include "Common/System/IPlayableAsync.h"

namespace Vellamir::Common {

/// Gives a component class the play/pause machine with hooks that take time. A hook that fails fails the transition,
/// and the state stays as it was.
template <class Base>
class APlayableAsync : public Base, public IPlayableAsync {
public:
    PlayableState State() const override { return state_; }
    IPlayableAsyncEventHandler& StateUpdated() override { return stateUpdated_; }

    Engine::Task<bool> Play() override { return Enter(PlayableState::Playing, &APlayableAsync::OnPlay); }
    Engine::Task<bool> Pause() override { return Enter(PlayableState::Paused, &APlayableAsync::OnPause); }

    Engine::Task<> ResetAndPlay() override {
        Reset();
        co_await Play();
    }

    Engine::Task<> ResetAndPause() override {
        Reset();
        co_await Pause();
    }

    void Reset() override {
        if (state_ == PlayableState::None) return;
        OnReset();
        SetState(PlayableState::None);
    }

protected:
    void SetState(PlayableState state) {
        if (std::exchange(state_, state) == state) return;
        OnPlayableStateUpdated(state);
        stateUpdated_.Raise(*this);
    }

    /// Each time it leaves None; callers that arrive meanwhile share the one task. If that fails, it is not tried
    /// again.
    virtual Engine::Task<> FirstPlayOrRestartInitialize() = 0;
    virtual Engine::Task<> OnPlay() { return Engine::CompletedTask(); }
    virtual Engine::Task<> OnPause() { return Engine::CompletedTask(); }
    virtual void OnReset() {}
    /// Before `StateUpdated`.
    virtual void OnPlayableStateUpdated(PlayableState /*state*/) {}

    void OnRemoved() override {
        Base::OnRemoved();
        stateUpdated_.Clear();
    }

private:
    Engine::Task<bool> Enter(PlayableState state, Engine::Task<> (APlayableAsync::*hook)()) {
        if (state_ == state) co_return false;
        if (state_ == PlayableState::None) {
            if (!initializationTask_) initializationTask_ = FirstPlayOrRestartInitialize();
            // A copy: whichever caller resumes first clears the field.
            const Engine::Task<> initialization = *initializationTask_;
            co_await initialization;
            initializationTask_.reset();
        }
        co_await (this->*hook)();
        SetState(state);
        co_return true;
    }

    PlayableState state_ = PlayableState::None;
    IPlayableAsyncEventHandler stateUpdated_;
    std::optional<Engine::Task<>> initializationTask_;
};

}  // namespace Vellamir::Common
