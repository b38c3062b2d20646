#pragma once

#include "Common/System/IPlayable.h"

namespace Vellamir::Common {

/// The play/pause machine. An error that leaves a hook reaches the caller, and the state stays as it was.
class APlayable : public IPlayable {
public:
    PlayableState State() const override { return state_; }
    IPlayableEventHandler& StateUpdated() override { return stateUpdated_; }

    bool Play() override;
    bool Pause() override;
    void ResetAndPlay() override;
    void ResetAndPause() override;
    void Reset() override;

    /// The owner's clean-up: drops every handler.
    virtual void OnRemoved() { stateUpdated_.Clear(); }

protected:
    void SetState(PlayableState state);

    /// Each time it leaves None.
    virtual void Initialize() = 0;
    virtual void OnPlay() {}
    virtual void OnPause() {}
    virtual void OnReset() {}

private:
    bool Enter(PlayableState state, void (APlayable::*hook)());

    PlayableState state_ = PlayableState::None;
    IPlayableEventHandler stateUpdated_;
};

}  // namespace Vellamir::Common
