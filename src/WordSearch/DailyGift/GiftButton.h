#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// One closed box of the daily gift. Its object is a button and an image, and may hold a particle effect.
class GiftButton final : public Engine::Component {
public:
    Engine::Sprite openedSprite;
    Engine::Event<GiftButton&> Clicked;

    bool Interactive() const;
    void SetInteractive(bool interactive);

    /// For the boxes not chosen.
    void FadeOut();
    /// Squeezes, springs open and fades.
    Engine::Task<> OpenFadeOut();

private:
    void OnStarted() override;
    void StopParticles();
};

}  // namespace Vellamir::WordSearch
