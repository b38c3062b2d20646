/*
 * Shows an output's volume on a slider and passes its changes to the `SoundsManager`.
 */
#include "Common/Sounds/SoundOutputSlider.h"

#include "Common/Sounds/SoundsManager.h"
#include "Engine/Widgets/Slider.h"

namespace Vellamir::Common {

void SoundOutputSlider::OnStarted() {
    Engine::Slider& slider = *Get<Engine::Slider>();
    slider.SetRange(SoundsManager::MIN_VOLUME, SoundsManager::MAX_VOLUME);
    slider.SetValue(SoundsManager::Instance().GetVolume(soundOutput_));
    // Subscribed last, so that filling in the current volume does not set and save it again.
    slider.ValueChanged.Subscribe(this,
                                  [this](float value) { SoundsManager::Instance().SetVolume(soundOutput_, value); });
}

}  // namespace Vellamir::Common
