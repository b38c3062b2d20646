#pragma once

#include "Common/Sounds/ControlSoundPlayer.h"

namespace Vellamir::Common {

/// Plays a click when the button on its object is pressed.
class ButtonSoundPlayer final : public ControlSoundPlayer {
public:
    static constexpr auto DefaultSoundPath = "Sounds/ButtonClick";

    /// For templates: adds one to `button`, unless the application has no default sound.
    static void AddTo(Engine::SceneObject& button);

    ButtonSoundPlayer() : ControlSoundPlayer(DefaultSoundPath) {}

private:
    void OnStarted() override;
};

}  // namespace Vellamir::Common
