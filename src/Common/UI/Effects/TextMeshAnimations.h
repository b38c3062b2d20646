#pragma once

#include <functional>

#include "Common/System/Range.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Math/Curve.h"

namespace Vellamir::Common {

/// Scales a label in, and keeps a wave travelling through its characters. It appears by itself when it starts.
class TextMeshAnimations final : public Engine::Component {
public:
    using Action = std::function<void()>;

    float appearDuration = 0;
    float disappearDuration = 0;
    /// For whoever makes it disappear; it does not wait by itself.
    float delayBeforeDisappear = 0;

    /// From a character's phase to its ratio in `sizeMinMax`, and in `posYMinMax`.
    Engine::Curve curve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve curveYPos = Engine::Curve::Linear(0, 0, 1, 1);
    /// The share of the phase that comes from time.
    float value = 0;
    Range sizeMinMax{1, 1.5F};
    Range posYMinMax{1, 1.5F};
    float speed = 0.2F;
    /// Runs the wave the other way along the text.
    bool invert = false;
    /// Freezes `value`.
    bool debug = false;
    /// Visible characters to one unit of phase.
    int nCharInCycle = 3;
    /// Before the wave starts.
    float delay = 0.5F;
    /// The label of its object, unless set.
    Engine::Handle<Engine::Label> textComponent;

    float DelayBeforeDisappear() const { return delayBeforeDisappear; }

    void Appear() { AppearThen({}); }
    /// `actionOnAppeared` runs twice: when the scale-in ends, and when the wave has started. Under an inactive parent
    /// nothing happens.
    void AppearThen(Action actionOnAppeared);
    void Disappear() { DisappearThen({}); }
    /// Scales out, runs the action and deactivates the object.
    void DisappearThen(Action actionOnDisappeared);

private:
    void OnCreated() override;
    void OnStarted() override;

    Engine::Routine Wave(Action onStarted);
    Engine::Routine ScaleTo(Engine::Vector2 target, float duration, Action onEnded);
    void PoseCharacters();
};

}  // namespace Vellamir::Common
