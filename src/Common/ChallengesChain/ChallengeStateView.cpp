/*
 * Folds any number of state changes into one deferred redraw. Each setter stores its value and
 * enables the component, and the next frame callback restyles the icon and background.
 */
#include "Common/ChallengesChain/ChallengeStateView.h"

#include "Common/ChallengesChain/ChallengeStateImageStyliser.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::Common {

void ChallengeStateView::SetState(ChallengeState state) {
    challengeState_ = state;
    UpdateViewOnNextFrame();
}

void ChallengeStateView::SetIsCurrent(bool isCurrent) {
    isCurrent_ = isCurrent;
    UpdateViewOnNextFrame();
}

void ChallengeStateView::UpdateView() {
    if (!challengeStateSpriteStyliser) {
        throw Engine::InvalidOperationError("The view has no styles. Action: set challengeStateSpriteStyliser");
    }
    challengeStateSpriteStyliser->ApplyStyle(challengeState_, *stateIcon, isCurrent_);
    fillBackground->SetFillAmount(challengeState_ == ChallengeState::Succeeded ? 1 : 0);
}

void ChallengeStateView::OnFrame() {
    // Disabled before drawing, so a throw from UpdateView is not repeated every frame but waits
    // for the next change.
    SetEnabled(false);
    UpdateView();
}

}  // namespace Vellamir::Common
