/*
 * Passes the settings of a sound asset to the `SoundsManager`, which does the playing and gives
 * the ids.
 */
#include "Common/Sounds/Sound.h"

#include "Common/Services/Log.h"
#include "Common/Sounds/SoundsManager.h"

namespace Vellamir::Common {

std::shared_ptr<Sound> Sound::CreateInstance(SoundSettings settings) {
    return std::make_shared<Sound>(std::move(settings));
}

std::string Sound::Play(Engine::Vector3 position, float fadeInDuration) const {
    return SoundsManager::Instance().Play(settings_, position, fadeInDuration);
}

std::string Sound::PlayWithPitch(float pitch, int /*variantIndex*/, Engine::Vector3 position,
                                 float fadeInDuration) const {
    // Works on a copy, so the asset keeps its own range. With both ends equal, the draw gives
    // exactly `pitch`.
    SoundSettings settings = settings_;
    settings.pitchRange = {pitch, pitch};
    return SoundsManager::Instance().Play(settings, position, fadeInDuration);
}

bool Sound::Stop(const std::string& soundInstanceID, float fadeOutDuration) const {
    return SoundsManager::Instance().Stop(soundInstanceID, fadeOutDuration);
}

std::shared_ptr<const Sound> SoundRef::operator->() const {
    if (sound_) return sound_;
    Log::Warning("Implicit conversion of null sound");
    // Has no clip, so the manager refuses to play it. The returned pointer owns it until the
    // calling expression ends.
    return Sound::CreateInstance({});
}

}  // namespace Vellamir::Common
