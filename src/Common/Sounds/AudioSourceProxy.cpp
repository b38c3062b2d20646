/*
 * Plays sounds through engine audio sources, one for each pooled proxy. A start takes a proxy
 * whose source is silent, or adds one to the pool, then gives it the new id, position and settings
 * before playing. Volume goes last, through `Play`, because the fade decides where it begins. The
 * getters and setters keep no copies: they read and write the source itself.
 */
#include "Common/Sounds/AudioSourceProxy.h"

#include <vector>

#include "Common/Sounds/SoundsManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common {
namespace {

// Kept per run and shared by all starts. It grows to the largest number of sounds that played at
// once.
struct Pool {
    std::vector<Engine::Handle<AudioSourceProxy>> sources;
};

}  // namespace

AudioSourceProxy& AudioSourceProxy::Start(std::string id, const SoundSettings& settings, Engine::Vector3 position,
                                          float fadeInDuration) {
    AudioSourceProxy& proxy = TakeFree();
    proxy.SetID(std::move(id));
    // Placed in the plane: the conversion to two dimensions drops z.
    proxy.Owner().SetWorldPosition(Engine::Vector2(position));

    Engine::AudioSource& source = proxy.Source();
    source.clip = settings.clip;
    // The pitch is drawn once per start. Volume is left out here because `Play` sets it below.
    source.SetSettings({.group = SoundsManager::Instance().GetAudioMixerGroup(settings.output),
                        .pitch = settings.pitchRange.Random(),
                        .pan = settings.panStereo,
                        .loop = settings.loop,
                        .priority = settings.priority});
    source.SetSpatialBlend(settings.spatialBlend);
    proxy.Play(settings.volumeRange.Random(), fadeInDuration);
    return proxy;
}

AudioSourceProxy& AudioSourceProxy::TakeFree() {
    auto& sources = Engine::PerRun<Pool>().sources;
    for (const auto& proxy : sources) {
        // A handle whose proxy is gone tests false and is passed over.
        if (proxy && !proxy->IsPlaying()) return *proxy;
    }
    return *sources.emplace_back(CreateObject().Add<AudioSourceProxy>());
}

std::shared_ptr<Engine::AudioClip> AudioSourceProxy::AudioClip() const {
    return Source().clip;
}

float AudioSourceProxy::Volume() const {
    return Source().Settings().volume;
}

void AudioSourceProxy::SetVolume(float volume) {
    Source().SetVolume(volume);
}

float AudioSourceProxy::Pitch() const {
    return Source().Settings().pitch;
}

void AudioSourceProxy::SetPitch(float pitch) {
    Source().SetPitch(pitch);
}

float AudioSourceProxy::PanStereo() const {
    return Source().Settings().pan;
}

void AudioSourceProxy::SetPanStereo(float pan) {
    Source().SetPan(pan);
}

bool AudioSourceProxy::IsPlaying() const {
    return Source().IsPlaying();
}

void AudioSourceProxy::Play(float targetedVolume, float fadeInDuration) {
    // A fade-in starts from silence; without one the target applies from the first sample.
    SetVolume(fadeInDuration > 0 ? 0 : targetedVolume);
    Source().Play();
    // Also without a fade-in: it ends the fade-out that an earlier sound may have left, which would silence this one.
    FadeTo(targetedVolume, fadeInDuration);
}

void AudioSourceProxy::InternalRelease() {
    Source().Stop();
}

Engine::AudioSource& AudioSourceProxy::Source() const {
    // The first call adds the source, so a new proxy needs no setup.
    return Owner().GetOrAdd<Engine::AudioSource>();
}

}  // namespace Vellamir::Common
