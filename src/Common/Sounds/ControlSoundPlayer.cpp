/*
 * Picks the sound of a control at each play, so a changed override counts from the next one.
 */
#include "Common/Sounds/ControlSoundPlayer.h"

#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"

namespace Vellamir::Common {

void ControlSoundPlayer::SetOverrideDefaultSound(SoundRef sound) {
    overrideDefaultSound = std::move(sound);
    // The override is already cleared here, and naming the default throws if that is missing.
    if (!overrideDefaultSound) Log::Warning("Settings null to OverrideDefaultSound = back to " + DefaultSound()->name);
}

void ControlSoundPlayer::PlaySound() const {
    // The default is looked up only without an override.
    const SoundRef sound = overrideDefaultSound ? overrideDefaultSound : DefaultSound();
    sound->Play();
}

std::shared_ptr<Sound> ControlSoundPlayer::DefaultSound() const {
    return ResourcesTools::GetSOInstanceOrThrow<Sound>(defaultSoundPath_);
}

}  // namespace Vellamir::Common
