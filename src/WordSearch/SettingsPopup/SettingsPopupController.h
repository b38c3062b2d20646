#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::WordSearch {

/// Makes the settings' links open the publisher's legal pages.
class SettingsPopupController final : public Engine::Component {
public:
    Engine::Handle<Engine::Button> privacyButton;
    Engine::Handle<Engine::Button> termsButton;
    /// For a platform with a store page; it is not bound here.
    Engine::Handle<Engine::Button> rateButton;

private:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
