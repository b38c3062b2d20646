#pragma once

#include "Common/Sounds/SoundSettings.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes the toggle on its object switch an output between silence and its normal volume.
class SoundOutputToggle final : public Engine::Component {
public:
    explicit SoundOutputToggle(Common::SoundOutput soundOutput) : soundOutput_(soundOutput) {}

    Common::SoundOutput SoundOutput() const { return soundOutput_; }

private:
    void OnStarted() override;

    Common::SoundOutput soundOutput_;
};

}  // namespace Vellamir::Common
