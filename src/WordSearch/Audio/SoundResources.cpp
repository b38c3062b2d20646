/*
 * Builds the game's sound assets from wav files and prepares the manager's template.
 * `AddSoundAssets` walks `SoundsList::Entries()` twice, once to register a factory per sound and
 * once, when the list asset is made, to load those sounds into its fields; `PathOf` gives both
 * walks the same key. `SettingsOf` picks the settings by name when a factory runs.
 */
#include "WordSearch/Audio/SoundResources.h"

#include <string>

#include "Common/Sounds/SoundsManager.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Device/Application.h"
#include "Engine/Scene/Resources.h"
#include "WordSearch/Audio/SoundsList.h"

namespace Vellamir::WordSearch {
namespace {

using Common::Sound;
using Common::SoundSettings;

SoundSettings SettingsOf(const std::string& name) {
    const auto file = Engine::Application::Info().dataFolder / "sounds" / (name + ".wav");
    SoundSettings settings = SoundSettings::Default(Engine::AudioClip::FromFile(file));
    if (name == "MainMusic" || name == "ExtraTrack") {
        settings.clip->loadType = Engine::AudioLoadType::Streaming;
        settings.output = Common::SoundOutput::Music;
        settings.loop = true;
        settings.priority = 0;
    }
    // These answer a finger.
    settings.lowLatencyWithNativePlayer =
        name.starts_with("Hightlights") || name == "ButtonClick" || name == "ToggleSwitch";
    // These come in showers, where one unvarying sound would drone.
    if (name == "Coin" || name == "Star") {
        settings.volumeRange = {0.7F, 1};
        settings.pitchRange = {0.98F, 1.02F};
    }
    return settings;
}

std::string PathOf(const SoundsList::Entry& entry) {
    return Sound::Folder + std::string(entry.name);
}

}  // namespace

void SoundsManagerTemplate(Engine::SceneObject& root) {
    Common::SoundsManager::BuildTemplate(root);
    root.Get<Common::SoundsManager>()->firstMainMusic = SoundsList::Instance().MainMusic;
}

void AddSoundAssets() {
    for (const SoundsList::Entry& entry : SoundsList::Entries()) {
        // The lambda copies the entry because it may run after the loop has ended; the name it
        // views is a string literal, so the copy stays valid.
        Engine::Resources::AddAssetFactory(
            PathOf(entry), [entry] { return Sound::CreateInstance(SettingsOf(std::string(entry.name))); });
    }
    Engine::Resources::AddAsset<SoundsList>("SoundsList", [](SoundsList& list) {
        for (const SoundsList::Entry& entry : SoundsList::Entries()) {
            // `entry.sound` is a pointer to a member, so this sets the field of `list` that the
            // row names.
            list.*entry.sound = Engine::Resources::Load<Sound>(PathOf(entry));
        }
    });
}

}  // namespace Vellamir::WordSearch
