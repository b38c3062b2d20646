#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Relays the application's pause, focus and quit to listeners that are not components.
class ApplicationUtils final : public Engine::Component {
public:
    /// True on pausing, false on resuming.
    static Engine::Event<bool>& PauseUpdated();
    /// True on gaining the focus.
    static Engine::Event<bool>& FocusUpdated();
    static Engine::Event<>& Quit();

private:
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
};

}  // namespace Vellamir::Common
