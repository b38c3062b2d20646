#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/SceneObject.h"

/// Tweens of the usual properties. Each is owned by its target, and starts from the value it finds when it begins.
namespace Vellamir::Engine::Tweens {

/// Any property with a getter and a setter: `Property(image, &Image::FillAmount, &Image::SetFillAmount, 1.0F, 0.5F)`.
template <class Target, class Getter, class Setter, class T>
Tween Property(Target& target, Getter getter, Setter setter, T end, float duration) {
    return Tween::To<T>(target, std::bind_front(getter, &target), std::bind_front(setter, &target), end, duration);
}

Tween Value(const Lifetime& owner, float from, float to, float duration, std::function<void(float)> apply);

Tween Move(SceneObject& target, Vector2 worldPosition, float duration);
Tween MoveAnchored(SceneObject& target, Vector2 anchoredPosition, float duration);
Tween Scale(SceneObject& target, Vector2 scale, float duration);
Tween Scale(SceneObject& target, float scale, float duration);
/// To that local angle by number, so 720 makes two turns.
Tween Rotate(SceneObject& target, float degrees, float duration);
Tween Resize(SceneObject& target, Vector2 sizeDelta, float duration);

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color color, float duration) {
    return Property(target, &Target::GetColor, &Target::SetColor, color, duration);
}

/// For a graphic or a group.
template <class Target>
Tween Fade(Target& target, float alpha, float duration) {
    const auto current = [&target] {
        if constexpr (requires { target.GetColor(); }) {
            return target.GetColor().a;
        } else {
            return target.Alpha();
        }
    };
    return Tween::To(target, current, [&target](float value) { target.SetAlpha(value); }, alpha, duration);
}

/// How a punch rings: it swings out by its full amount, dies away and ends where it began.
struct Ring {
    /// Swings a second; there is always at least the one out and the one back.
    int vibrato = 10;
    /// 0 never crosses the starting value; 1 swings as far to the other side.
    float elasticity = 1;
};

Tween PunchScale(SceneObject& target, Vector2 amount, float duration, Ring ring = {});
Tween PunchRotation(SceneObject& target, float degrees, float duration, Ring ring = {});
Tween PunchPosition(SceneObject& target, Vector2 offset, float duration, Ring ring = {});

}  // namespace Vellamir::Engine::Tweens
