/*
 * Builds the ready-made tweens on `Tween::To` and `Tween::Run`. Plain changes go through
 * `Property`, which runs from the value found at the start to the given end. Punches go through
 * `Punch`, which adds a decaying swing to the value found at the start and finishes on that value.
 * The target owns the tween, so the references to it in the callbacks are not used after its life
 * ends.
 */
#include "Engine/Animation/Tweens.h"

namespace Vellamir::Engine::Tweens {
namespace {

// Takes a pointer, because `Property` and `Punch` both pass the target's address first, as for a
// member function.
void SetScale(SceneObject* target, Vector2 scale) {
    target->SetScale(scale);
}

/// The share of a punch's amount that shows at `ratio`. Each swing is weaker and slower than the one before.
float PunchShape(float ratio, int swings, float elasticity) {
    // The value at the end of a swing. The first reaches the full amount, even ones go to the
    // other side scaled by `elasticity`, and the last returns to 0.
    const auto peak = [&](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0F;
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * elasticity;
    };
    // Swing n lasts n units of time.
    float time = ratio * static_cast<float>(swings) * static_cast<float>(swings + 1) / 2;
    // Finds the swing and the time spent in it. With 3 swings there are 6 units; a ratio of 0.5 is
    // 3 units, the end of swing 2, so the result is -2/3 of the amount at an elasticity of 1.
    int swing = 1;
    for (; swing < swings && time > static_cast<float>(swing); ++swing) time -= static_cast<float>(swing);
    return Lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, time / static_cast<float>(swing)));
}

template <class T, class Getter, class Setter>
Tween Punch(SceneObject& target, Getter get, Setter set, T amount, float duration, Ring ring) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings; over 0.1 seconds it gives 1, raised to 2.
    const int swings = std::max(ToInt(static_cast<float>(ring.vibrato) * duration), 2);
    const auto apply = [=, &target, rest = std::optional<T>()](float ratio) mutable {
        // Read at the first call and not when the tween is made, so that a delay or a place in a
        // sequence is respected.
        if (!rest) rest = std::invoke(get, target);
        std::invoke(set, &target, ratio == 1 ? *rest : *rest + amount * PunchShape(ratio, swings, ring.elasticity));
    };
    // Linear, because `PunchShape` already eases within a swing.
    return Tween::Run(target, duration, apply).SetEase(Ease::Linear);
}

}  // namespace

Tween Value(const Lifetime& owner, float from, float to, float duration, std::function<void(float)> apply) {
    return Tween::To(owner, [from] { return from; }, std::move(apply), to, duration);
}

Tween Move(SceneObject& target, Vector2 worldPosition, float duration) {
    return Property(target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, worldPosition, duration);
}

Tween MoveAnchored(SceneObject& target, Vector2 anchoredPosition, float duration) {
    return Property(target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, anchoredPosition,
                    duration);
}

Tween Scale(SceneObject& target, Vector2 scale, float duration) {
    return Property(target, &SceneObject::Scale, SetScale, scale, duration);
}

Tween Scale(SceneObject& target, float scale, float duration) {
    return Scale(target, Vector2(scale), duration);
}

Tween Rotate(SceneObject& target, float degrees, float duration) {
    return Property(target, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, duration);
}

Tween Resize(SceneObject& target, Vector2 sizeDelta, float duration) {
    return Property(target, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, sizeDelta, duration);
}

// The amount is added, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
Tween PunchScale(SceneObject& target, Vector2 amount, float duration, Ring ring) {
    return Punch(target, &SceneObject::Scale, SetScale, amount, duration, ring);
}

Tween PunchRotation(SceneObject& target, float degrees, float duration, Ring ring) {
    return Punch(target, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, duration, ring);
}

// Works on the anchored position, as `MoveAnchored` does, not on the world position.
Tween PunchPosition(SceneObject& target, Vector2 offset, float duration, Ring ring) {
    return Punch(target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, offset, duration, ring);
}

}  // namespace Vellamir::Engine::Tweens
