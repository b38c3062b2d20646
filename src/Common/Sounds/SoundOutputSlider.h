#pragma once

#include "Common/Sounds/SoundSettings.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes the slider on its object set an output's volume, in decibels.
class SoundOutputSlider final : public Engine::Component {
public:
    explicit SoundOutputSlider(Common::SoundOutput soundOutput) : soundOutput_(soundOutput) {}

    Common::SoundOutput SoundOutput() const { return soundOutput_; }

private:
    void OnStarted() override;

    Common::SoundOutput soundOutput_;
};

}  // namespace Vellamir::Common
