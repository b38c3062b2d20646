#pragma once

#include "Common/Sounds/ControlSoundPlayer.h"

namespace Vellamir::Common {

/// Plays a switch sound when the toggle on its object changes.
class ToggleSoundPlayer final : public ControlSoundPlayer {
public:
    static constexpr auto DefaultSoundPath = "Sounds/ToggleSwitch";

    bool playSoundWhenToggleOff = true;

    /// For templates: adds one to `toggle`, unless the application has no default sound.
    static void AddTo(Engine::SceneObject& toggle);

    ToggleSoundPlayer() : ControlSoundPlayer(DefaultSoundPath) {}

private:
    void OnStarted() override;
};

}  // namespace Vellamir::Common
