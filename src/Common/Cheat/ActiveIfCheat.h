#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Keeps its object active exactly while the cheat mode is on.
class ActiveIfCheat final : public Engine::Component {
private:
    void OnCreated() override;
    void Refresh();
};

}  // namespace Vellamir::Common
