/*
 * Builds the settings of a plain effect, with volume at 1 because the struct's zeros would be
 * silent.
 */
#include "Common/Sounds/SoundSettings.h"

namespace Vellamir::Common {

SoundSettings SoundSettings::Default(std::shared_ptr<Engine::AudioClip> clip) {
    return {.clip = std::move(clip),
            .output = SoundOutput::SFX,
            .priority = 128,
            .volumeRange = {1, 1},
            .pitchRange = {1, 1}};
}

}  // namespace Vellamir::Common
