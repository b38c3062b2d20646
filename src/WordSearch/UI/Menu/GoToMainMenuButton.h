#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// Beside a `Button`: opens the main menu.
class GoToMainMenuButton final : public Engine::Component {
private:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
