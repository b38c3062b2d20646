#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Binwise {

/// Makes the button of its object quit the application.
class QuitButtonHandler final : public Engine::Component {
    void OnStarted() override;
};

}  // namespace Vellamir::Binwise
