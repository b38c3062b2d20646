#pragma once

#include "Common/Sounds/SoundSettings.h"
#include "Common/Sounds/SourceProxy.h"

namespace Vellamir::Engine {
class AudioSource;
}

namespace Vellamir::Common {

/// Plays through the engine source on its object, and so through the mixer. It is free again once that is silent.
class AudioSourceProxy final : public SourceProxy {
public:
    /// Starts a sound on the first free proxy, or on a new one.
    static AudioSourceProxy& Start(std::string id, const SoundSettings& settings, Engine::Vector3 position,
                                   float fadeInDuration);

    std::shared_ptr<Engine::AudioClip> AudioClip() const override;
    float Volume() const override;
    void SetVolume(float volume) override;
    float Pitch() const override;
    void SetPitch(float pitch) override;
    float PanStereo() const override;
    void SetPanStereo(float pan) override;
    bool IsPlaying() const override;
    void Play(float targetedVolume, float fadeInDuration) override;

private:
    static AudioSourceProxy& TakeFree();
    void InternalRelease() override;
    Engine::AudioSource& Source() const;
};

}  // namespace Vellamir::Common
