/*
 * Carries one sprite from its start to its destination in stages that are coroutines, with an
 * optional trail kept at the same position. The stages hand values on through members, so they
 * must run in order: Appear may scatter the item, which moves the starting point and sets the
 * direction that bends the path in Travel, and Vanish takes over the fade that Appear began. The
 * timed moves go through Animate.
 */
#include "WordSearch/CurrencyWallet/CurrencyItem.h"

#include <cmath>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/ReferenceFrames.h"
#include "Engine/Time/Time.h"

namespace Vellamir::WordSearch {

using namespace Engine;

Vector2 RandomDirection() {
    const float angle = Random::Shared().Range(0.0F, 2 * Pi);
    return {std::cos(angle), std::sin(angle)};
}

// The scale is drawn from the member because the parameter has already been moved from. This needs
// datas_ to stay declared before scale_.
CurrencyItem::CurrencyItem(CurrencyWallet::CurrencyAnimationDatas datas, Handle<ParticleEffect> trail)
    : datas_(std::move(datas)), trail_(std::move(trail)), scale_(datas_.localScaleRange.Random()) {}

void CurrencyItem::OnRemoved() {
    if (trail_) trail_->Owner().Destroy();
}

Routine CurrencyItem::Appear() {
    MoveTo(datas_.fromPosition);
    Image& picture = *Get<Image>();
    picture.SetColor(Color::White().WithAlpha(Settings().NeedFadeInAnimation ? 0 : 1));
    // Not awaited, so the fade runs alongside the growth and the scatter. The tween is kept for
    // Vanish to stop.
    if (Settings().NeedFadeInAnimation) fadeIn_ = Tweens::Fade(picture, 1, Settings().FadeInAndOutDuration);

    if (Settings().NeedToScaleUpOnStart) {
        // Growth starts from a scale of 0.5 whatever the final one is: with scale_ at 0.8, halfway
        // gives 0.65.
        const auto grow = [this](float ratio) { Owner().SetScale(Lerp(0.5F, scale_, ratio)); };
        grow(0);
        co_await Animate(Settings().ScaleUpOnStartDuration, grow);
    }
    Owner().SetScale(scale_);

    if (Settings().NeedStartingExplosion) co_await Explode();
    if (Settings().PauseDurationBeforeMovement > 0) co_await WaitSeconds(Settings().PauseDurationBeforeMovement);
}

Routine CurrencyItem::Explode() {
    const float duration = Settings().ExplosionDuration.Random();
    explosionDirection_ = RandomDirection();
    explosionDirection_ *= Settings().ExplosionRadius.Random();
    // Turns a downward scatter upwards, so (0.3, -0.5) becomes (0.3, 0.5). Travel bends its path
    // by the same vector.
    explosionDirection_.y = std::abs(explosionDirection_.y);

    co_await Animate(duration, [this](float ratio) {
        MoveTo(datas_.fromPosition + explosionDirection_ * Clamp01(Settings().ExplosionCurve.Evaluate(ratio)));
    });
    // Travel measures its distance and starts its path from here, so the item does not jump back.
    datas_.fromPosition = WorldPosition();
    if (Settings().PauseDurationAfterExplosion > 0) co_await WaitSeconds(Settings().PauseDurationAfterExplosion);
}

Routine CurrencyItem::Travel() {
    const CurrencyMovementSettings& settings = Settings();
    Vector2 force =
        explosionDirection_ * Vector2{settings.MoveXCurveForceRange.Random(), settings.MoveYCurveForceRange.Random()};
    const float speed = settings.Speed.Random() * 1000;
    // A distance of 2000 at a drawn speed of 1 takes 2 seconds. A speed of zero gives no duration,
    // and the item goes straight to its destination.
    const float duration = speed > 0 ? glm::distance(datas_.fromPosition, datas_.toPosition) / speed : 0;

    if (trail_) trail_->Play();
    co_await Animate(duration, [&](float ratio) {
        // The force shrinks cumulatively, and faster as the flight goes on: with a deceleration of
        // 0.2, the base is 0.9 at the halfway point.
        force *= std::pow(1 - Clamp01(ratio * settings.MoveCurveForceDeceleration), ReferenceFrames());
        const Vector2 detour =
            force * Vector2(settings.MoveXCurve.Evaluate(ratio), settings.MoveYCurve.Evaluate(ratio));
        MoveTo(Lerp(datas_.fromPosition, datas_.toPosition + detour, ratio));
        if (settings.NeedScaleOnMovementAnimation) {
            Owner().SetScale(Lerp(scale_, scale_ * settings.ScaleInMovementCurve.Evaluate(ratio), ratio));
        }
    });
    // At a ratio of 1 whatever is left of the detour counts in full, so the item has to be put on
    // the destination itself.
    MoveTo(datas_.toPosition);
    if (trail_) trail_->Stop();
}

Routine CurrencyItem::Vanish() {
    // The fade-in may still be running on a short flight and would work against the fade-out.
    fadeIn_.Kill();
    Image& picture = *Get<Image>();
    picture.SetAlpha(1);
    co_await Tweens::Fade(picture, 0, Settings().FadeInAndOutDuration).Finished();
}

Routine CurrencyItem::Animate(float duration, std::function<void(float)> pose) {
    // With frames of 0.04 seconds and a duration of 0.1, the pose gets 0.4, 0.8 and then 1. A
    // duration of zero skips the loop.
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        pose(elapsed / duration);
        co_await NextFrame();
    }
    pose(1);
}

void CurrencyItem::MoveTo(Vector2 position) {
    Owner().SetWorldPosition(position);
    if (trail_) trail_->Owner().SetWorldPosition(position);
}

}  // namespace Vellamir::WordSearch
