#include "Common/Sounds/ToggleSoundPlayer.h"

#include "Engine/Scene/Resources.h"
#include "Engine/Widgets/Toggle.h"

namespace Vellamir::Common {

void ToggleSoundPlayer::AddTo(Engine::SceneObject& toggle) {
    if (Engine::Resources::Load<Sound>(DefaultSoundPath)) toggle.GetOrAdd<ToggleSoundPlayer>();
}

void ToggleSoundPlayer::OnStarted() {
    Get<Engine::Toggle>()->ValueChanged.Subscribe(this, [this](bool isOn) {
        if (isOn || playSoundWhenToggleOff) PlaySound();
    });
}

}  // namespace Vellamir::Common
