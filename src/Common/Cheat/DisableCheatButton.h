#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes the button of its object leave the cheat mode.
class DisableCheatButton final : public Engine::Component {
private:
    void OnStarted() override;
};

}  // namespace Vellamir::Common
