/*
 * Makes sure that a feedback is initialized once before its first play, whichever of `OnStarted`,
 * `Play` or a direct `Initialize` comes first.
 */
#include "Engine/Animation/Feedback.h"

#include "Engine/Time/Time.h"

namespace Vellamir::Engine {

void Feedback::Initialize() {
    // Set before the hook runs, so that a `Play` from inside the hook does not initialize again.
    initialized_ = true;
    CustomInitialization(Owner());
}

void Feedback::Play(Vector2 position, float intensity) {
    if (!active || !IsActiveAndEnabled()) return;
    if (!initialized_) Initialize();
    CustomPlayFeedback(position, intensity);
}

float Feedback::FeedbackDeltaTime() const {
    return unscaled ? Time::UnscaledDelta() : Time::Delta();
}

void Feedback::OnStarted() {
    if (!initialized_) Initialize();
}

}  // namespace Vellamir::Engine
