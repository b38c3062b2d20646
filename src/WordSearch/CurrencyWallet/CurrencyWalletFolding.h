#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Brings a wallet out for a flight, and puts it away again.
class CurrencyWalletFolding final : public Engine::Component {
public:
    static constexpr auto FOLD_TRIGGER_KEY = "Fold";
    static constexpr auto UNFOLD_TRIGGER_KEY = "Unfold";

    Engine::Handle<Engine::Animator> foldingAnimator;
    float timeToUnfold = 1.2F;
    float timeToFold = 1.2F;

    Engine::Task<> Unfold();
    Engine::Task<> Fold();
};

}  // namespace Vellamir::WordSearch
