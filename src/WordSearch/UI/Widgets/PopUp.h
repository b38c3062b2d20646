#pragma once

#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The base of the game's popups. One that overrides `OnStarted` calls this one.
class PopUp : public Common::BasePopup {
public:
    /// Optional.
    Engine::Handle<Engine::Button> closeButton;

    PopUp& HideCloseButton();

protected:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
