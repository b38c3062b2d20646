#pragma once

#include "Engine/Animation/Animator.h"

namespace Vellamir::Binwise {

/// Mirrors the toggle of its object into the parameter "IsOn" of its animation graph.
class ToggleAnimator final : public Engine::Component {
public:
    static constexpr Engine::AnimatorId isOnParam{"IsOn"};

    void UpdateAnimator();

private:
    void OnStarted() override;
};

}  // namespace Vellamir::Binwise
