/*
 * Works with two routines side by side: `ScaleTo` changes the object's scale, and `Wave` advances
 * `value` and poses the characters by the curves. Appearing starts both, while disappearing starts
 * the scaling alone and deactivates the object at its end. The label gets a modifier with its own
 * copy of the poses, which it can apply between two steps of the wave.
 */
#include "Common/UI/Effects/TextMeshAnimations.h"

#include <utility>
#include <vector>

#include "Engine/Tasks/Waits.h"
#include "Engine/Time/ReferenceFrames.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {
namespace {

using Engine::Vector2;

// In seconds: the pause between steps of the wave, and below it the pause between looks at an
// empty text.
constexpr float WaveInterval = 0.025F;
constexpr float EmptyTextInterval = 0.25F;

// The defaults leave a character as it is, which is what invisible ones keep.
struct Pose {
    float size = 1;
    Vector2 shift{};
};

}  // namespace

void TextMeshAnimations::AppearThen(Action actionOnAppeared) {
    if (Owner().Parent() && !Owner().Parent()->IsActiveInScene()) return;
    Owner().SetActive(true);
    Owner().SetScale({1, 0});
    // The action is copied here and moved away on the next line, so the two calls must stay in
    // this order.
    Wave(actionOnAppeared);
    ScaleTo({1, 1}, appearDuration, std::move(actionOnAppeared));
}

void TextMeshAnimations::DisappearThen(Action actionOnDisappeared) {
    // The action runs first and may destroy the object, so a handle is held and checked before the
    // deactivation.
    ScaleTo({1, 0}, disappearDuration, [object = Engine::Handle(Owner()), action = std::move(actionOnDisappeared)] {
        if (action) action();
        if (object) object->SetActive(false);
    });
}

void TextMeshAnimations::OnCreated() {
    if (!textComponent) textComponent = Get<Engine::Label>();
}

void TextMeshAnimations::OnStarted() {
    // Ends routines begun before the start, with their pending actions, so that two waves do not
    // advance `value` together.
    StopAllRoutines();
    Appear();
}

Engine::Routine TextMeshAnimations::Wave(Action onStarted) {
    co_await Engine::WaitSeconds(delay);
    if (!debug) value = 0;
    while (textComponent) {
        if (textComponent->CharacterCount() == 0) {
            co_await Engine::WaitSeconds(EmptyTextInterval);
            continue;
        }
        // Each step adds the same amount, however long the wait really took.
        if (!debug) value += Engine::ReferenceFrameTime * speed;
        PoseCharacters();
        co_await Engine::WaitSeconds(WaveInterval);
        // The exchange empties the action, so it runs once, after the first step; with an empty
        // text it waits until there are characters.
        if (const Action action = std::exchange(onStarted, {})) action();
    }
}

Engine::Routine TextMeshAnimations::ScaleTo(Vector2 target, float duration, Action onEnded) {
    const Vector2 start = Owner().Scale();
    for (float timer = 0; timer < duration;) {
        co_await Engine::NextFrame();
        timer += Engine::Time::Delta();
        Owner().SetScale(Engine::Lerp(start, target, timer / duration));
    }
    // Lands exactly on the target: the last ratio can exceed 1, and a duration of 0 skips the loop
    // altogether.
    Owner().SetScale(target);
    if (onEnded) onEnded();
}

void TextMeshAnimations::PoseCharacters() {
    // Zero would make the step infinite; the characters keep the poses they had.
    if (nCharInCycle == 0) return;
    // With 3 characters in a cycle the phases are `value`, then 1/3 and 2/3 more, and the fourth
    // character is a whole unit ahead; `invert` makes the steps negative.
    const float step = (invert ? -1.0F : 1.0F) / static_cast<float>(nCharInCycle);
    std::vector<Pose> poses(textComponent->CharacterCount());
    float phase = value;
    for (int index = 0; index < std::ssize(poses); ++index) {
        // A character that is not visible uses up no phase, so the wave runs on across a space.
        if (!textComponent->IsCharacterVisible(index)) continue;
        // With the default curves and ranges a phase of 0.5 gives size 1.25 and shift (1, 2.25).
        poses[index] = {sizeMinMax.Lerp(curve.Evaluate(phase)), {1, 1 + posYMinMax.Lerp(curveYPos.Evaluate(phase))}};
        phase += step;
    }

    textComponent->SetGlyphModifier([posed = std::move(poses)](int index, Engine::Quad& corners) {
        // The text may have grown since.
        if (index >= std::ssize(posed)) return;
        // Corners 0 and 2 are opposite, so their mean is the centre; scaling about it keeps the
        // character in its place.
        const Vector2 centre = (corners[0] + corners[2]) / 2.0F;
        for (Vector2& corner : corners) corner = centre + posed[index].shift + (corner - centre) * posed[index].size;
    });
}

}  // namespace Vellamir::Common
