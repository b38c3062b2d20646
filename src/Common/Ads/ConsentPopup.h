#pragma once

#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
}

namespace Vellamir::Common {

/// Records the player's consent. Whoever opens it decides whether it is needed.
class ConsentPopup final : public BasePopup {
public:
    Engine::Handle<Engine::Button> acceptButton;

    /// Kept in the save.
    static bool UserHasConsented();
    static void SetUserHasConsented(bool consented);

private:
    void OnStarted() override;
    void AcceptButton_OnClick();
};

void ConsentPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
