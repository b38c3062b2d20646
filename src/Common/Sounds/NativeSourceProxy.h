#pragma once

#include <limits>

#include "Common/Sounds/SoundSettings.h"
#include "Common/Sounds/SourceProxy.h"
#include "Engine/Audio/Samples.h"

namespace Vellamir::Common {

/// Plays on one source of the low-latency player. That bypasses the mixer, so the volume of the sound's own output is
/// applied here, as it stands whenever the proxy's volume is set.
class NativeSourceProxy final : public SourceProxy {
public:
    /// Starts a sound on the proxy that was started longest ago, cutting short what that still plays.
    static NativeSourceProxy& Start(std::string id, const SoundSettings& settings, Engine::Samples preloaded,
                                    float fadeInDuration);

    explicit NativeSourceProxy(int nativeSource) : nativeSource_(nativeSource) {}

    std::shared_ptr<Engine::AudioClip> AudioClip() const override { return audioClip_; }
    float Volume() const override { return volume_; }
    void SetVolume(float volume) override;
    float Pitch() const override { return pitch_; }
    /// Has no effect on the sound, and warns of it.
    void SetPitch(float pitch) override;
    float PanStereo() const override { return panStereo_; }
    void SetPanStereo(float pan) override;
    bool IsPlaying() const override;
    void Play(float targetedVolume, float fadeInDuration) override;
    void Stop(float fadeOutDuration) override;

private:
    static NativeSourceProxy& TakeOldest();
    void InternalRelease() override;
    float OutputRatio() const;

    double lastPlayTime_ = std::numeric_limits<float>::lowest();
    int nativeSource_;
    Engine::Samples nativePointer_;
    std::shared_ptr<Engine::AudioClip> audioClip_;
    SoundOutput output_ = SoundOutput::Master;
    float volume_ = 0;
    float pitch_ = 1;
    float panStereo_ = 0;
    bool loop_ = false;
};

}  // namespace Vellamir::Common
