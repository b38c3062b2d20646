/*
 * Subscribes to the button on the same object and plays the control's sound at each click, adding
 * the player only where a default sound can be loaded.
 */
#include "Common/Sounds/ButtonSoundPlayer.h"

#include "Engine/Scene/Resources.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

void ButtonSoundPlayer::AddTo(Engine::SceneObject& button) {
    if (Engine::Resources::Load<Sound>(DefaultSoundPath)) button.GetOrAdd<ButtonSoundPlayer>();
}

void ButtonSoundPlayer::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, [this] { PlaySound(); });
}

}  // namespace Vellamir::Common
