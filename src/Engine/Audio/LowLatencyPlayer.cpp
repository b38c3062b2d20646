/*
 * Remembers, for each numbered source, the id of its latest voice and the settings that voice last
 * got, and leaves the playing to the shared playback. A number outside 0 to 11 makes `sources_.at`
 * throw `std::out_of_range`.
 */
#include "Engine/Audio/LowLatencyPlayer.h"

#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {

LowLatencyPlayer& LowLatencyPlayer::Shared() {
    return PerRun<LowLatencyPlayer>();
}

void LowLatencyPlayer::Play(int source, Samples samples, float volume, float pan, bool loop) {
    Stop(source);
    auto& [voice, settings] = sources_.at(source);
    // Replaces everything, so a volume or pan set before `Play` does not carry over. Priority 0
    // keeps the voice among the last to go unheard.
    settings = {.volume = volume, .pan = pan, .loop = loop, .priority = 0};
    voice = AudioPlayback::Shared()->Start(std::move(samples), settings);
}

void LowLatencyPlayer::Stop(int source) {
    AudioPlayback::Shared()->Stop(sources_.at(source).voice);
}

void LowLatencyPlayer::SetVolume(int source, float volume) {
    auto& [voice, settings] = sources_.at(source);
    // `Change` takes whole settings; the stored copy supplies the pan, loop and priority that stay
    // as they were.
    settings.volume = volume;
    AudioPlayback::Shared()->Change(voice, settings);
}

void LowLatencyPlayer::SetPan(int source, float pan) {
    auto& [voice, settings] = sources_.at(source);
    settings.pan = pan;
    AudioPlayback::Shared()->Change(voice, settings);
}

std::optional<float> LowLatencyPlayer::PlaybackTime(int source) const {
    return AudioPlayback::Shared()->PlaybackTime(sources_.at(source).voice);
}

}  // namespace Vellamir::Engine
