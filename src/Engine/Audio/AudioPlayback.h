#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Audio/Voice.h"

namespace Vellamir::Engine {

enum class VoiceId : std::uint64_t { None };

/// Everything that is playing. An output pulls the mix with `Render`, from any thread; while there is none, frame time
/// moves the voices on unheard, so the game behaves the same without a sound device.
class AudioPlayback {
public:
    /// Beyond this many voices, the least important ones run unheard.
    static constexpr std::size_t AudibleVoices = 32;

    /// This run's. An output keeps a share for as long as its thread may call.
    static const std::shared_ptr<AudioPlayback>& Shared();

    VoiceId Start(Samples samples, VoiceSettings settings);
    /// These two ignore a voice that has ended.
    void Change(VoiceId id, VoiceSettings settings);
    void Stop(VoiceId id);
    /// Seconds into the recording; nothing once the voice has ended or was stopped.
    std::optional<float> PlaybackTime(VoiceId id) const;

    /// Says whether something calls `Render`. Main thread only.
    void SetHasOutput(bool hasOutput) { hasOutput_ = hasOutput; }
    /// Fills `stereo` with the next interleaved frames at `Voice::OutputRate`, within -1..1.
    void Render(std::span<float> stereo);

private:
    struct Entry {
        VoiceId id;
        Voice voice;
    };

    void BeginFrame();

    mutable std::mutex mutex_;
    /// The most important first.
    std::vector<Entry> voices_;
    std::uint64_t lastId_ = 0;
    bool hasOutput_ = false;
};

}  // namespace Vellamir::Engine
