#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Common/ChallengesChain/ChainStates.h"
#include "Common/Services/IInitializable.h"
#include "Common/UI/Kit/Box.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::Engine {
class ParticleEffect;
}

namespace Vellamir::WordSearch {

class ChainElement;

/// The days of the daily chain. The save remembers what it last showed, so each change is animated once, and each win
/// is paid together with the record that it was shown.
class DailyChain final : public Engine::Component, public Common::IInitializable {
public:
    static constexpr std::string_view PREVIOUS_CHAIN_ELEMENTS_STATE_KEY = "previousChainElementsState";

    /// One for each challenge, in order.
    std::vector<Engine::Handle<ChainElement>> chainElements;
    Engine::Handle<Engine::ParticleEffect> fireworks;
    // The wave that ends a chain.
    float elementJumpDuration = 0.55F;
    int elementJumpHeight = 50;
    float delayBetweenJumps = 0.07F;
    int nLoops = 2;

    Common::InitializationState InitializationState() const override { return initializationState_; }
    /// Draws what was last shown, once until `Reset`.
    void Initialize() override;
    void Reset() { initializationState_ = Common::InitializationState::None; }
    /// Animates from there to the chain as it is.
    void PlayAnim();

    /// Whether a win has yet to be shown, and so to be paid.
    static bool HasUnshownWin();
    /// Call it as the chain is renewed: the wins on show are those of the old one, and must not pass for new ones.
    void ForgetShownWins();

private:
    void OnStarted() override { Initialize(); }

    void SetChainElementState(ChainElement& element, int index);
    Engine::Routine PlayFinalAnim(Engine::Handle<ChainElement> element);

    std::vector<Common::ChallengeState> previousChainElementsState_;
    Common::ChainState previousChainState_ = Common::ChainState::None;
    Common::InitializationState initializationState_ = Common::InitializationState::None;
};

/// Of the days before the last. Each has a twin that ends in "-open".
inline constexpr std::array DailyGiftPictures{"gift", "gift-blue", "gift-purple", "gift-green"};

/// A road that winds up past four gifts to a chest. `box` should be 1080 x 1160.
DailyChain& AddDailyChain(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
