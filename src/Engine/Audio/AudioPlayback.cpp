/*
 * Keeps the playing voices sorted by priority and mixes them into stereo blocks. `Start`, `Change`
 * and `Stop` edit the list, `Render` advances and mixes it for the output, and `BeginFrame`
 * removes finished voices once a frame. They run on different threads, so `mutex_` guards the list
 * throughout. Callers keep a `VoiceId` rather than a pointer, as a voice may be gone by the next
 * call.
 */
#include "Engine/Audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

// A `Lifetime`, so that it can own the subscription that refers to it.
struct State : Lifetime {
    std::shared_ptr<AudioPlayback> playback;
};

/// Rounds off the peaks of sounds that pile up, where cutting them would crackle.
float Limit(float sample) {
    constexpr float Knee = 0.8F;
    const float excess = std::abs(sample) - Knee;
    // Starts at the knee with the same slope and approaches 1 without passing it: a sample of 1.0
    // becomes 0.8 + 0.2 * tanh(1), about 0.95.
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

}  // namespace

const std::shared_ptr<AudioPlayback>& AudioPlayback::Shared() {
    State& state = PerRun<State>();
    if (!state.playback) {
        state.playback = std::make_shared<AudioPlayback>();
        OnPhase(FramePhase::Input).Subscribe(&state, [&state] { state.playback->BeginFrame(); });
    }
    return state.playback;
}

VoiceId AudioPlayback::Start(Samples samples, VoiceSettings settings) {
    const std::scoped_lock lock(mutex_);
    // A lower number matters more. The new voice goes before those of equal priority, so when too
    // many play, the older ones fall silent first.
    const auto lessImportant = std::ranges::find_if(
        voices_, [&](const Entry& entry) { return entry.voice.settings.priority >= settings.priority; });
    return voices_.insert(lessImportant, {VoiceId{++lastId_}, Voice(std::move(samples), std::move(settings))})->id;
}

void AudioPlayback::Change(VoiceId id, VoiceSettings settings) {
    const std::scoped_lock lock(mutex_);
    const auto entry = std::ranges::find(voices_, id, &Entry::id);
    if (entry == voices_.end()) return;
    const bool reorder = entry->voice.settings.priority != settings.priority;
    entry->voice.settings = std::move(settings);
    // Stable, so that voices of equal priority keep their order and do not swap in and out of the
    // audible ones.
    if (reorder) std::ranges::stable_sort(voices_, {}, [](const Entry& each) { return each.voice.settings.priority; });
}

void AudioPlayback::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    const auto entry = std::ranges::find(voices_, id, &Entry::id);
    // The entry stays in the list until `BeginFrame` finds the voice finished.
    if (entry != voices_.end()) entry->voice.Stop();
}

std::optional<float> AudioPlayback::PlaybackTime(VoiceId id) const {
    const std::scoped_lock lock(mutex_);
    const auto entry = std::ranges::find(voices_, id, &Entry::id);
    if (entry == voices_.end() || !entry->voice.IsPlaying()) return std::nullopt;
    return entry->voice.Time();
}

void AudioPlayback::Render(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0F);
    const std::scoped_lock lock(mutex_);
    std::size_t mixed = 0;
    for (auto& [id, voice] : voices_) {
        if (voice.IsFinished()) continue;
        // Counts unfinished voices alone, so a finished one still in the list takes no audible
        // place.
        if (++mixed <= AudibleVoices) {
            voice.MixInto(stereo);
        } else {
            // An unheard voice keeps its place in time, and can come back in where it would have
            // been. Two floats make one stereo frame, so 512 values skip 256.
            voice.Skip(static_cast<double>(stereo.size()) / 2);
        }
    }
    // Applied to the finished sum, since it is the total that can grow too loud.
    if (mixed > 0) std::ranges::transform(stereo, stereo.begin(), Limit);
}

void AudioPlayback::BeginFrame() {
    const std::scoped_lock lock(mutex_);
    if (!hasOutput_) {
        // Without an output, the frame's unscaled time moves the voices on instead, so that they
        // still end and are removed.
        for (auto& [id, voice] : voices_) voice.Skip(double{Time::UnscaledDelta()} * Voice::OutputRate);
    }
    // Here and not in Render: the output's thread should never have to free a recording.
    std::erase_if(voices_, [](const Entry& entry) { return entry.voice.IsFinished(); });
}

}  // namespace Vellamir::Engine
