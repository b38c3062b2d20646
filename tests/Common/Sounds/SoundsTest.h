/*
 * Registers the SoundsManager template as each fixture is built and lets tests register sounds as
 * named asset factories under the sound folder.
 */
#pragma once

#include "Common/Sounds/SoundsManager.h"
#include "Engine/Scene/Resources.h"
#include "Support/AudioTest.h"

namespace Vellamir::Common {

class SoundsTest : public Testing::AudioTest {
protected:
    SoundsTest() { AddManager(); }

    static void AddManager() { Engine::Resources::AddTemplate("SoundsManager", SoundsManager::BuildTemplate); }
    static SoundsManager& Manager() { return SoundsManager::Instance(); }

    // The factory keeps its own copy of the settings, so it can build the sound after this call
    // has returned.
    static void AddSound(const std::string& name, SoundSettings settings) {
        Engine::Resources::AddAssetFactory(Sound::Folder + name,
                                           [settings] { return Sound::CreateInstance(settings); });
    }

    static SoundSettings Effect(float level, float seconds) { return SoundSettings::Default(Steady(level, seconds)); }
};

}  // namespace Vellamir::Common
