#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Common {

/// Listens to the toggle of its object on behalf of an analytics service. This game has none to switch.
class AnalyticsDebugToggleHandler final : public Engine::Component {
private:
    void OnStarted() override {
        Get<Engine::Toggle>()->ValueChanged.Subscribe(this, [] {});
    }
};

}  // namespace Vellamir::Common
