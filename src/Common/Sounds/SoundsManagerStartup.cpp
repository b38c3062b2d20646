#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Common/Sounds/SoundsManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/LowLatencyPlayer.h"
#include "Engine/Scene/Resources.h"

namespace Vellamir::Common {
namespace {

constexpr std::chrono::milliseconds LoadPollInterval{300};

bool CheckSuitsNativePlayer(const Engine::AudioClip& clip) {
    const bool streams = clip.loadType != Engine::AudioLoadType::DecompressOnLoad;
    if (!streams && !clip.ambisonic) return true;
    Log::Warning(fmt::format("The native player cannot take audioclip \"{}\". Action: {}", clip.name,
                             streams ? "set its loadType to DecompressOnLoad" : "turn its ambisonic setting off"));
    return false;
}

}  // namespace

Engine::Task<> SoundsManager::Initialize() {
    if (state_ != Common::InitializationState::None) {
        Log::Warning(
            "Double initialization detected for SoundsManager. Action: check you Initialize calls to ensure you do "
            "that only once time on the SoundsManager");
        co_return;
    }
    state_ = Common::InitializationState::IsInitializing;

    const auto sounds = Engine::Resources::LoadAll<Sound>(Sound::Folder);
    co_await PreloadLowLatencySounds(sounds);
    for (const SoundOutput output : {SoundOutput::SFX, SoundOutput::Music, SoundOutput::Master}) {
        SetVolume(output, SaveManager::GetFloat(GetVolumeKey(output), NORMAL_VOLUME));
    }
    StartFirstMusic(sounds);
    state_ = Common::InitializationState::Initialized;
}

Engine::Task<> SoundsManager::PreloadLowLatencySounds(std::vector<std::shared_ptr<Sound>> sounds) {
    std::erase_if(sounds, [](const auto& sound) {
        const SoundSettings settings = *sound;
        return !settings.lowLatencyWithNativePlayer || !settings.clip;
    });
    if (sounds.empty()) co_return;

    std::vector<std::string> names;
    names.reserve(sounds.size());
    for (const auto& sound : sounds) names.push_back(sound->Settings().clip->name);
    Log::Info(fmt::format("Native player ready with {} sources for {} sounds: {}",
                          Engine::LowLatencyPlayer::SourceCount, names.size(), fmt::join(names, ",")));

    std::vector<Engine::Task<>> loads;
    loads.reserve(sounds.size());
    for (const auto& sound : sounds) loads.push_back(LoadNativeClips(*sound));
    co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<> SoundsManager::LoadNativeClips(SoundSettings settings) {
    Engine::AudioClip& clip = *settings.clip;
    if (clipsToNativePointers_.contains(settings.clip)) {
        Log::Info(fmt::format("Audioclip \"{}\" is already loaded, skipping it", clip.name));
        co_return;
    }
    if (!CheckSuitsNativePlayer(clip)) co_return;
    if (settings.output == SoundOutput::Music) {
        Log::Warning(
            fmt::format("The native player holds uncompressed data, which is heavy for the music \"{}\". "
                        "Action: turn its lowLatencyWithNativePlayer off",
                        clip.name));
    }

    clip.LoadAudioData();
    while (clip.LoadState() == Engine::AudioLoadState::Loading) {
        co_await Engine::Delay(LoadPollInterval, ApplicationPlayToken::Token());
    }
    if (const Engine::Samples* samples = clip.Data()) {
        clipsToNativePointers_[settings.clip] = *samples;
    } else {
        Log::Warning(fmt::format("Failed to load audioclip \"{}\", skipping it", clip.name));
    }
}

void SoundsManager::StartFirstMusic(const std::vector<std::shared_ptr<Sound>>& sounds) {
    if (firstMainMusic) return SetMainMusic(firstMainMusic);

    auto musics = sounds;
    std::erase_if(musics, [](const auto& sound) { return sound->Settings().output != SoundOutput::Music; });
    if (musics.empty()) return;
    SetMainMusic(*musics.front());
    if (musics.size() > 1) {
        Log::Warning(
            "You do not define firstMainMusic on SoundsManager. Starting the first. Action: if you want another one, "
            "specify it");
    }
}

}  // namespace Vellamir::Common
