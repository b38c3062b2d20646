#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Serializables/KeyValue.h"
#include "Common/Services/InitializationState.h"
#include "Common/Sounds/Sound.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Samples.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

class SourceProxy;

/// Plays every sound and the music, and keeps the saved volume of each output. It works before `Initialize` too, at the
/// volumes that its mixer was built with.
class SoundsManager final : public Engine::Component {
public:
    /// Names an output's mixer parameter and its save entry.
    static constexpr auto VOLUME_KEY_TEMPLATE = "{0}/Volume";
    /// In decibels.
    static constexpr float MIN_VOLUME = -80;
    static constexpr float NORMAL_VOLUME = 0;
    static constexpr float MAX_VOLUME = 20;
    /// The decibels that a ratio of 0..1 covers.
    static inline const Range volumeRange{MIN_VOLUME, NORMAL_VOLUME};

    Engine::AudioMixer audioMixer;
    /// The last pair of an output holds.
    std::vector<KeyValue<SoundOutput, std::shared_ptr<Engine::AudioMixerGroup>>> audioMixerGroups;
    /// When empty, the first sound on the Music output is started.
    SoundRef firstMainMusic;
    float mainMusicCrossFadeDuration = 1;

    /// Made from the template "SoundsManager" on first use.
    static SoundsManager& Instance();
    /// That template: Music and SFX under Master, on an object that survives scene loads.
    static void BuildTemplate(Engine::SceneObject& root);

    /// Preloads the low-latency sounds, restores the volumes and starts the music.
    Engine::Task<> Initialize();
    Common::InitializationState InitializationState() const { return state_; }

    /// The id of this playing; empty, after a log line, when there is no clip to play.
    std::string Play(const SoundSettings& soundSettings, Engine::Vector3 position = {}, float fadeInDuration = 0);
    /// False when `id` is unknown, as it is once its source has played something else.
    bool Stop(const std::string& id, float fadeOutDuration = 0);
    void StopAll(const std::shared_ptr<Engine::AudioClip>& clip, float fadeOutDuration = 0);
    bool IsPlaying(const std::shared_ptr<Engine::AudioClip>& clip) const;
    /// Empty when there is none.
    Engine::Handle<SourceProxy> TryGetSourceProxyByID(const std::string& id) const;

    /// Cross-fades from the present music, if there is one.
    void SetMainMusic(const SoundSettings& settings);

    /// In decibels. These throw when the mixer has no parameter for the output.
    float GetVolume(SoundOutput output) const;
    void SetVolume(SoundOutput output, float decibels);
    float GetRatioVolume(SoundOutput output) const;
    void SetRatioVolume(SoundOutput output, float ratio);
    static std::string GetVolumeKey(SoundOutput output);
    /// Null, after a log line, when the output has none.
    std::shared_ptr<Engine::AudioMixerGroup> GetAudioMixerGroup(SoundOutput output) const;

private:
    void OnCreated() override;

    Engine::Task<> PreloadLowLatencySounds(std::vector<std::shared_ptr<Sound>> sounds);
    Engine::Task<> LoadNativeClips(SoundSettings settings);
    void StartFirstMusic(const std::vector<std::shared_ptr<Sound>>& sounds);
    std::vector<Engine::Handle<SourceProxy>> ProxiesPlaying(const std::shared_ptr<Engine::AudioClip>& clip) const;

    std::map<std::shared_ptr<Engine::AudioClip>, Engine::Samples> clipsToNativePointers_;
    std::vector<Engine::Handle<SourceProxy>> sourcesProxyList_;
    std::string musicAudioSourceID_;
    Common::InitializationState state_ = Common::InitializationState::None;
};

}  // namespace Vellamir::Common
