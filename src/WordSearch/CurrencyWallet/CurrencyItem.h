#pragma once

#include "WordSearch/CurrencyWallet/CurrencyWallet.h"

namespace Vellamir::Engine {
class ParticleEffect;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// One coin or star on its way to a wallet, beside its `Image`. The wallet awaits its stages in turn.
class CurrencyItem final : public Engine::Component {
public:
    /// `trail` may be empty. It follows the item, and goes with it.
    CurrencyItem(CurrencyWallet::CurrencyAnimationDatas datas, Engine::Handle<Engine::ParticleEffect> trail);

    /// Shows up at its starting point, scatters, and waits until it is time to leave.
    Engine::Routine Appear();
    /// Ends exactly on the destination.
    Engine::Routine Travel();
    Engine::Routine Vanish();

private:
    void OnRemoved() override;

    const CurrencyMovementSettings& Settings() const { return *datas_.settings; }
    Engine::Routine Explode();
    /// Calls `pose` on each frame with the share of `duration` that has passed, and last with 1.
    Engine::Routine Animate(float duration, std::function<void(float)> pose);
    void MoveTo(Engine::Vector2 position);

    CurrencyWallet::CurrencyAnimationDatas datas_;
    Engine::Handle<Engine::ParticleEffect> trail_;
    float scale_ = 1;
    /// Which way, and how far, its path bends.
    Engine::Vector2 explosionDirection_{1, 1};
    Engine::Tween fadeIn_;
};

/// A unit vector.
Engine::Vector2 RandomDirection();

}  // namespace Vellamir::WordSearch
