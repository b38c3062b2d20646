#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes the button of its object wipe the save and quit.
class ResetSaveButton final : public Engine::Component {
private:
    void OnStarted() override;
    void OnClick();
};

}  // namespace Vellamir::Common
