/*
 * Starts, finds and stops sounds for the whole application, and keeps the volume of each output. A
 * play checks the clip, chooses a native or an engine proxy, and returns a new id by which the
 * sound can be stopped later. The manager lists each proxy it has used, and searches that list by
 * id or by clip. Volumes are in decibels, held by the mixer and saved under the same key. Main
 * music is an ordinary sound whose id is remembered, so that the next one can replace it.
 */
#include "Common/Sounds/SoundsManager.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/Sounds/AudioSourceProxy.h"
#include "Common/Sounds/NativeSourceProxy.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common {
namespace {

// Holds the manager of the current run, set in `OnCreated` and read in `Instance`.
struct Registered {
    Engine::Handle<SoundsManager> manager;
};

// A clip without data counts as missing too. The error is logged rather than thrown, so the caller
// goes on without the sound.
bool CheckHasClip(const SoundSettings& settings) {
    if (settings.clip && settings.clip->Data()) return true;
    Log::Exception(Engine::ArgumentError(
        "Cannot play soundSettings without a clip. Action: Check that a clip exist inside the soundSettings"));
    return false;
}

// Being noreturn, it lets callers use the value after their check without another branch.
[[noreturn]] void ThrowMissingParameter(const std::string& key) {
    throw Engine::KeyNotFoundError(
        fmt::format("key \"{}\" not found on audioMixer. Action: open audioMixer defined on SoundsManager and define "
                    "this key (expose params)",
                    key));
}

// Reads the clip's name, so the clip must have been checked before.
void WarnOddMusic(const SoundSettings& settings, std::string_view oddity) {
    Log::Warning(
        fmt::format("You set audioclip \"{}\" as main music but its {}. Action: If that is not intended, "
                    "check its settings in SoundsManager",
                    settings.clip->name, oddity));
}

}  // namespace

SoundsManager& SoundsManager::Instance() {
    const auto manager = Engine::PerRun<Registered>().manager;
    // Built from the template on first use.
    return manager ? *manager : ResourcesTools::CreateInstanceFromTemplateOrThrow<SoundsManager>("SoundsManager");
}

void SoundsManager::BuildTemplate(Engine::SceneObject& root) {
    root.KeepAcrossScenes();
    auto& manager = root.Add<SoundsManager>();
    // The groups are named by their volume keys, and Master comes first because the other two are
    // created as its children.
    const auto master = manager.audioMixer.AddGroup(GetVolumeKey(SoundOutput::Master));
    manager.audioMixerGroups.push_back({SoundOutput::Master, master});
    for (const SoundOutput output : {SoundOutput::Music, SoundOutput::SFX}) {
        manager.audioMixerGroups.push_back({output, manager.audioMixer.AddGroup(GetVolumeKey(output), master)});
    }
}

void SoundsManager::OnCreated() {
    Engine::PerRun<Registered>().manager = this;
}

std::string SoundsManager::Play(const SoundSettings& soundSettings, Engine::Vector3 position, float fadeInDuration) {
    if (!CheckHasClip(soundSettings)) return {};
    // Compares the squared length, so the limit is a distance of 0.00001: x = 0.001 gives 0.000001
    // and warns. The sound plays all the same.
    if (soundSettings.spatialBlend == 0 && glm::dot(position, position) >= 1e-10F) {
        Log::Warning(
            fmt::format("SoundSettings with audioClip \"{}\" has spatialBlend set to 0 but you set a specific "
                        "position. Action: Do not specify position on Play call OR turn spatialBlend toward 1 "
                        "in SoundsManager settings",
                        soundSettings.clip->name));
    }

    std::string id = Engine::NewGuid();
    Engine::Handle<SourceProxy> proxy;
    const auto preloaded = clipsToNativePointers_.find(soundSettings.clip);
    // A clip that was not preloaded falls back to an engine source, even when its settings ask for
    // the native player.
    if (soundSettings.lowLatencyWithNativePlayer && preloaded != clipsToNativePointers_.end()) {
        proxy = NativeSourceProxy::Start(id, soundSettings, preloaded->second, fadeInDuration);
    } else {
        proxy = AudioSourceProxy::Start(id, soundSettings, position, fadeInDuration);
    }
    // Proxies are reused, so this one may already be listed. A second entry would make `StopAll`
    // stop it twice.
    if (std::ranges::count(sourcesProxyList_, proxy) == 0) sourcesProxyList_.push_back(proxy);
    return id;
}

bool SoundsManager::Stop(const std::string& id, float fadeOutDuration) {
    // A reused proxy carries the id of its newer sound, so an old id finds nothing and cannot stop
    // that one.
    const auto proxy = TryGetSourceProxyByID(id);
    if (!proxy) return false;
    proxy->Stop(fadeOutDuration);
    return true;
}

void SoundsManager::StopAll(const std::shared_ptr<Engine::AudioClip>& clip, float fadeOutDuration) {
    // Runs over a separate list of handles, so stopping a sound cannot disturb the loop.
    for (const auto& proxy : ProxiesPlaying(clip)) proxy->Stop(fadeOutDuration);
}

bool SoundsManager::IsPlaying(const std::shared_ptr<Engine::AudioClip>& clip) const {
    return !ProxiesPlaying(clip).empty();
}

Engine::Handle<SourceProxy> SoundsManager::TryGetSourceProxyByID(const std::string& id) const {
    for (const auto& proxy : sourcesProxyList_) {
        if (proxy && proxy->ID() == id) return proxy;
    }
    return {};
}

std::vector<Engine::Handle<SourceProxy>> SoundsManager::ProxiesPlaying(
    const std::shared_ptr<Engine::AudioClip>& clip) const {
    auto proxies = sourcesProxyList_;
    // Filters a copy; `sourcesProxyList_` keeps its silent proxies. Handles are tested first
    // because the later conditions use the proxy.
    std::erase_if(proxies,
                  [&](const auto& proxy) { return !proxy || proxy->AudioClip() != clip || !proxy->IsPlaying(); });
    return proxies;
}

void SoundsManager::SetMainMusic(const SoundSettings& settings) {
    // Without a clip the current music plays on, since nothing has been stopped yet.
    if (!CheckHasClip(settings)) return;
    if (!settings.loop) WarnOddMusic(settings, "SoundSettings does not loop");
    if (settings.spatialBlend != 0) WarnOddMusic(settings, "spatialBlend is not set to 2D");

    // Must precede `Play`, whose id replaces the one needed to stop the old music. If a proxy is
    // found, both fades last equally long; otherwise the new music starts without a fade.
    const bool crossFades = Stop(musicAudioSourceID_, mainMusicCrossFadeDuration);
    musicAudioSourceID_ = Play(settings, {}, crossFades ? mainMusicCrossFadeDuration : 0);
}

float SoundsManager::GetVolume(SoundOutput output) const {
    const std::string key = GetVolumeKey(output);
    const auto decibels = audioMixer.GetFloat(key);
    if (!decibels) ThrowMissingParameter(key);
    return *decibels;
}

void SoundsManager::SetVolume(SoundOutput output, float decibels) {
    const std::string key = GetVolumeKey(output);
    // The mixer goes first: a key it does not know throws before anything is saved.
    if (!audioMixer.SetFloat(key, decibels)) ThrowMissingParameter(key);
    SaveManager::SetFloat(key, decibels);
}

float SoundsManager::GetRatioVolume(SoundOutput output) const {
    // The ratio is a position between the decibel bounds of `volumeRange`, and `SetRatioVolume`
    // goes the opposite way.
    return volumeRange.InverseLerp(GetVolume(output));
}

void SoundsManager::SetRatioVolume(SoundOutput output, float ratio) {
    SetVolume(output, volumeRange.Lerp(ratio));
}

std::string SoundsManager::GetVolumeKey(SoundOutput output) {
    // Serves as mixer parameter, group name and save key alike, so renaming an enum value would
    // lose the volume saved under the old name.
    return fmt::format(VOLUME_KEY_TEMPLATE, Engine::EnumName(output));
}

std::shared_ptr<Engine::AudioMixerGroup> SoundsManager::GetAudioMixerGroup(SoundOutput output) const {
    // Searched from the end, so the last entry for an output wins: with Music listed twice, the
    // later group is used.
    for (const auto& [key, group] : std::views::reverse(audioMixerGroups)) {
        if (key == output) return group;
    }
    Log::Exception(Engine::KeyNotFoundError(
        fmt::format("No mixer group is configured for the output {} in the SoundsManager settings. Action: add one to "
                    "audioMixerGroups",
                    Engine::EnumName(output))));
    // Null goes on to the source's settings, so a missing group is logged and does not throw here.
    return nullptr;
}

}  // namespace Vellamir::Common
