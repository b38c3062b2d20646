#pragma once

#include <memory>

#include "Common/ChallengesChain/ChainStates.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
}

namespace Vellamir::Common {

class ChallengeStateImageStyliser;

/// Shows the state of one challenge. Any number of changes in a frame cost one redraw.
class ChallengeStateView final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> stateIcon;
    /// Full once the challenge is won, else empty.
    Engine::Handle<Engine::Image> fillBackground;
    std::shared_ptr<ChallengeStateImageStyliser> challengeStateSpriteStyliser;

    Engine::Handle<Engine::Image> StateIcon() const { return stateIcon; }
    Engine::Handle<Engine::Image> FillBackground() const { return fillBackground; }
    ChallengeState State() const { return challengeState_; }
    void SetState(ChallengeState state);
    bool IsCurrent() const { return isCurrent_; }
    void SetIsCurrent(bool isCurrent);

    void UpdateViewOnNextFrame() { SetEnabled(true); }
    void UpdateView();

private:
    void OnFrame() override;

    ChallengeState challengeState_ = ChallengeState::None;
    bool isCurrent_ = false;
};

}  // namespace Vellamir::Common
