#pragma once

#include <array>
#include <optional>

#include "Engine/Audio/AudioPlayback.h"

namespace Vellamir::Engine {

/// Plays recordings that are already in memory on a fixed number of sources, with nothing in between: no mixer group,
/// no pitch, no position. Sources are numbered from 0.
class LowLatencyPlayer {
public:
    static constexpr int SourceCount = 12;

    static LowLatencyPlayer& Shared();

    /// Replaces what the source was playing.
    void Play(int source, Samples samples, float volume, float pan, bool loop);
    void Stop(int source);
    void SetVolume(int source, float volume);
    void SetPan(int source, float pan);
    /// Seconds into the recording; nothing when the source is silent.
    std::optional<float> PlaybackTime(int source) const;

private:
    struct Source {
        VoiceId voice = VoiceId::None;
        VoiceSettings settings;
    };

    std::array<Source, SourceCount> sources_;
};

}  // namespace Vellamir::Engine
