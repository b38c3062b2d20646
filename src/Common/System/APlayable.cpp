#include "Common/System/APlayable.h"

namespace Vellamir::Common {

bool APlayable::Play() {
    return Enter(PlayableState::Playing, &APlayable::OnPlay);
}

bool APlayable::Pause() {
    return Enter(PlayableState::Paused, &APlayable::OnPause);
}

void APlayable::ResetAndPlay() {
    Reset();
    Play();
}

void APlayable::ResetAndPause() {
    Reset();
    Pause();
}

void APlayable::Reset() {
    if (state_ == PlayableState::None) return;
    OnReset();
    SetState(PlayableState::None);
}

void APlayable::SetState(PlayableState state) {
    if (state_ == state) return;
    state_ = state;
    stateUpdated_.Raise(*this);
}

bool APlayable::Enter(PlayableState state, void (APlayable::*hook)()) {
    if (state_ == state) return false;
    if (state_ == PlayableState::None) Initialize();
    (this->*hook)();
    SetState(state);
    return true;
}

}  // namespace Vellamir::Common
