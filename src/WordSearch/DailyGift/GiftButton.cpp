/*
 * Wraps a button and its image as one gift box, passing clicks on with the box itself so that a
 * listener can tell which was chosen. Both ways of fading first disable the button, and neither
 * enables it again.
 */
#include "WordSearch/DailyGift/GiftButton.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Audio/SoundsList.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void GiftButton::OnStarted() {
    Get<Button>()->Clicked.Subscribe(this, [this] { Clicked.Raise(*this); });
}

bool GiftButton::Interactive() const {
    return Get<Button>()->IsEnabled();
}

void GiftButton::SetInteractive(bool interactive) {
    Get<Button>()->SetEnabled(interactive);
}

void GiftButton::FadeOut() {
    SetInteractive(false);
    Tweens::Fade(*Get<Image>(), 0, 0.5F);
    StopParticles();
}

Task<> GiftButton::OpenFadeOut() {
    SetInteractive(false);
    // Swaps the picture, stops the particles and plays the sound in one callback, so they fall
    // together.
    const auto springOpen = [this] {
        Get<Image>()->SetSprite(openedSprite);
        StopParticles();
        SoundsList::Instance().DailyGiftRewardOpen->Play();
    };
    // The box opens at 1 + 0.1 = 1.1 and the whole lasts 2.35, counting the pause of 0.75 and the
    // fade of 0.5. The popup's reward is timed to that opening.
    return IgnoreResult(Tween::Sequence(*this)
                            .Append(Tweens::Scale(Owner(), 0.75F, 1))
                            .Append(Tweens::Scale(Owner(), 1, 0.1F))
                            .AppendCallback(springOpen)
                            .AppendInterval(0.75F)
                            .Append(Tweens::Fade(*Get<Image>(), 0, 0.5F))
                            .Finished());
}

void GiftButton::StopParticles() {
    if (const auto particles = Owner().GetInChildren<ParticleEffect>()) particles->Stop();
}

}  // namespace Vellamir::WordSearch
