/*
 * Turns a clip and its settings into one voice of the shared playback, and keeps that voice up to
 * date. The setters store a value before they push it through `Apply`, so what is set while silent
 * still counts for the next `Play`. A source with spatial blend pushes again every late frame,
 * because its pan follows the object.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Device/Screen.h"

namespace Vellamir::Engine {

void AudioSource::Play() {
    // Comes before the clip is looked at, so a source without a playable clip falls silent too.
    // `voice_` is overwritten next, and the old id would be lost.
    Stop();
    const Samples* samples = clip ? clip->Data() : nullptr;
    if (samples) voice_ = AudioPlayback::Shared()->Start(*samples, Effective());
}

void AudioSource::Stop() {
    AudioPlayback::Shared()->Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return AudioPlayback::Shared()->PlaybackTime(voice_).has_value();
}

void AudioSource::SetSettings(VoiceSettings settings) {
    settings_ = std::move(settings);
    Apply();
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = volume;
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = pitch;
    Apply();
}

void AudioSource::SetPan(float pan) {
    settings_.pan = pan;
    Apply();
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = blend;
    Apply();
}

void AudioSource::OnLateFrame() {
    if (spatialBlend_ > 0) Apply();
}

VoiceSettings AudioSource::Effective() const {
    VoiceSettings effective = settings_;
    effective.firstChannelOnly |= clip && clip->ambisonic;
    if (spatialBlend_ > 0) {
        // Maps the screen's width to -1..1: a quarter of the way across gives 2 * 0.25 - 1 = -0.5.
        const float side = 2 * InverseLerp(0, Screen::LogicalSize.x, WorldPosition().x) - 1;
        effective.pan = Lerp(settings_.pan, side, spatialBlend_);
    }
    return effective;
}

void AudioSource::Apply() const {
    // A stopped voice is still gliding to silence, and must not take the settings of the next one.
    if (IsPlaying()) AudioPlayback::Shared()->Change(voice_, Effective());
}

}  // namespace Vellamir::Engine
