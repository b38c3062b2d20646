#include "Common/Sounds/SoundSettings.h"

#include <array>

namespace Vellamir::Common {

std::string_view ToString(SoundOutput output) {
    constexpr std::array<std::string_view, 3> Names{"Master", "Music", "SFX"};
    return Names.at(static_cast<std::size_t>(output));
}

SoundSettings SoundSettings::Default(std::shared_ptr<Engine::AudioClip> clip) {
    return {.clip = std::move(clip),
            .output = SoundOutput::SFX,
            .priority = 128,
            .volumeRange = {1, 1},
            .pitchRange = {1, 1}};
}

}  // namespace Vellamir::Common
