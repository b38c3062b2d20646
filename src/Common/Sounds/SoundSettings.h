#pragma once

#include <memory>

#include "Common/System/Range.h"

namespace Vellamir::Engine {
class AudioClip;
}

namespace Vellamir::Common {

/// The names of its values are part of save keys.
enum class SoundOutput { Master = 0, Music = 1, SFX = 2 };

/// What to play, and how. A default one is all zeros: start from `Default`.
struct SoundSettings {
    std::shared_ptr<Engine::AudioClip> clip;
    SoundOutput output = SoundOutput::Master;
    bool loop = false;
    /// 0 is the most important.
    int priority = 0;
    /// Each play draws its volume and its pitch in these.
    Range volumeRange{0, 0};
    Range pitchRange{0, 0};
    /// From -1, left, to 1, right.
    float panStereo = 0;
    /// 0 plays flat, 1 fully positioned.
    float spatialBlend = 0;
    /// Starts sooner, but ignores pitch, position and the Master volume.
    bool lowLatencyWithNativePlayer = false;

    /// An effect, played once and as recorded.
    static SoundSettings Default(std::shared_ptr<Engine::AudioClip> clip = {});
};

}  // namespace Vellamir::Common
