#include "Common/Sounds/SoundOutputToggle.h"

#include "Common/Sounds/SoundsManager.h"
#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Common {

void SoundOutputToggle::OnStarted() {
    Engine::Toggle& toggle = *Get<Engine::Toggle>();
    // Unnoticed, or the toggle would play its sound as it appears.
    toggle.SetIsOnWithoutNotify(SoundsManager::Instance().GetRatioVolume(soundOutput_) != 0);
    toggle.ValueChanged.Subscribe(
        this, [this](bool isOn) { SoundsManager::Instance().SetRatioVolume(soundOutput_, isOn ? 1 : 0); });
}

}  // namespace Vellamir::Common
