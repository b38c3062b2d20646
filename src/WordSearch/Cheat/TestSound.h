#pragma once

#include "Common/Sounds/SoundSettings.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Slider;
}

namespace Vellamir::WordSearch {

/// Makes the button of its object play a sound at the volume of a slider.
class TestSound final : public Engine::Component {
public:
    Common::SoundSettings settings = Common::SoundSettings::Default();
    Engine::Handle<Engine::Slider> slider;

private:
    void OnStarted() override;
    void Button_OnClick();
};

}  // namespace Vellamir::WordSearch
