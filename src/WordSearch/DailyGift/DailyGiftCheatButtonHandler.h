#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::WordSearch {

/// For developers: the button of its object makes the gift available at once.
class DailyGiftCheatButtonHandler final : public Engine::Component {
private:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
