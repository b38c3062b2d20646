#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// The base of a short effect that is set up in a template and played on an event, forwards or in reverse.
class Feedback : public Component {
public:
    /// While it is off, playing does nothing.
    bool active = true;
    bool reversed = false;
    /// Ignores the time scale.
    bool unscaled = false;

    /// Happens by itself at its start, or at its first play if that comes sooner.
    void Initialize();
    void Play(Vector2 position = {}, float intensity = 1);

    /// In seconds.
    virtual float FeedbackDuration() const { return 0; }

protected:
    virtual void CustomInitialization(SceneObject& /*owner*/) {}
    virtual void CustomPlayFeedback(Vector2 position, float intensity) = 0;

    float FeedbackDeltaTime() const;
    /// Where a play ends, in 0..1.
    float FinalNormalizedTime() const { return reversed ? 0 : 1; }

    void OnStarted() override;

private:
    bool initialized_ = false;
};

}  // namespace Vellamir::Engine
