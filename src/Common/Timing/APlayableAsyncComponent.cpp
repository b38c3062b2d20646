/*
 * Moves a component between none, playing and paused. Play and Pause share Enter, which awaits
 * initialisation when the state is None, then the hook, and then sets the state. Reset goes back
 * to None, so the next Play or Pause initialises again.
 */
#include "Common/Timing/APlayableAsyncComponent.h"

namespace Vellamir::Common {

Engine::Task<bool> APlayableAsyncComponent::Play() {
    return Enter(PlayableState::Playing, &APlayableAsyncComponent::OnPlay);
}

Engine::Task<bool> APlayableAsyncComponent::Pause() {
    return Enter(PlayableState::Paused, &APlayableAsyncComponent::OnPause);
}

Engine::Task<> APlayableAsyncComponent::ResetAndPlay() {
    Reset();
    co_await Play();
}

Engine::Task<> APlayableAsyncComponent::ResetAndPause() {
    Reset();
    co_await Pause();
}

void APlayableAsyncComponent::Reset() {
    if (state_ == PlayableState::None) return;
    // The hook still sees the old state.
    OnReset();
    SetState(PlayableState::None);
}

void APlayableAsyncComponent::SetState(PlayableState state) {
    if (state_ == state) return;
    state_ = state;
    stateUpdated_.Raise(*this);
}

Engine::Task<bool> APlayableAsyncComponent::Enter(PlayableState state,
                                                  Engine::Task<> (APlayableAsyncComponent::*hook)()) {
    if (state_ == state) co_return false;
    if (state_ == PlayableState::None) {
        // Callers that arrive during initialisation await the same task rather than start another.
        if (!initializationTask_) initializationTask_ = FirstPlayOrRestartInitialize();
        // A copy: whichever caller resumes first clears the field.
        const Engine::Task<> initialization = *initializationTask_;
        co_await initialization;
        initializationTask_.reset();
    }
    // The state follows the hook, so a hook that throws leaves the state unchanged.
    co_await (this->*hook)();
    SetState(state);
    co_return true;
}

}  // namespace Vellamir::Common
