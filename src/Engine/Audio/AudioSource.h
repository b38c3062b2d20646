#pragma once

#include <memory>

#include "Engine/Audio/AudioPlayback.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

class AudioClip;

/// Plays one clip at a time, until it ends or the component is deactivated. See `VoiceSettings` for the properties.
class AudioSource final : public Component {
public:
    /// What the next `Play` plays.
    std::shared_ptr<AudioClip> clip;

    /// Starts from the beginning. Does nothing without a clip that can be loaded.
    void Play();
    void Stop();
    bool IsPlaying() const;

    const VoiceSettings& Settings() const { return settings_; }
    void SetSettings(VoiceSettings settings);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetPan(float pan);

    /// At 0 the pan alone places the sound; at 1 it comes from where the object is across the screen.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);

private:
    void OnLateFrame() override;
    void OnDeactivated() override { Stop(); }
    VoiceSettings Effective() const;
    void Apply() const;

    VoiceSettings settings_;
    float spatialBlend_ = 0;
    VoiceId voice_ = VoiceId::None;
};

}  // namespace Vellamir::Engine
