#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes the button of its object destroy that object.
class RecButtonHandler final : public Engine::Component {
    void OnStarted() override;
};

}  // namespace Vellamir::Common
