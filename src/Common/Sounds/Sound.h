#pragma once

#include <memory>
#include <string>

#include "Common/Sounds/SoundSettings.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// A sound as a settings asset. Playing it gives the id of that one playing, which is empty when it was refused.
class Sound final : public Engine::Asset {
public:
    /// The resource folder whose sounds the `SoundsManager` prepares.
    static constexpr auto Folder = "Sounds/";

    explicit Sound(SoundSettings settings = SoundSettings::Default()) : settings_(std::move(settings)) {}
    static std::shared_ptr<Sound> CreateInstance(SoundSettings settings);

    SoundSettings Settings() const { return settings_; }
    operator SoundSettings() const { return settings_; }

    std::string Play(Engine::Vector3 position = {}, float fadeInDuration = 0) const;
    /// A sound has one clip, so `variantIndex` changes nothing.
    std::string PlayWithPitch(float pitch, int variantIndex = -1, Engine::Vector3 position = {},
                              float fadeInDuration = 0) const;
    bool Stop(const std::string& soundInstanceID, float fadeOutDuration = 0) const;

private:
    SoundSettings settings_;
};

/// A field that a template or a catalogue fills with a sound, or leaves empty. Using an empty one is safe: it logs a
/// warning and stands for settings without a clip, whose play is refused.
class SoundRef {
public:
    SoundRef() = default;
    SoundRef(std::shared_ptr<Sound> sound) : sound_(std::move(sound)) {}

    explicit operator bool() const { return sound_ != nullptr; }
    /// Never null.
    std::shared_ptr<const Sound> operator->() const;
    operator SoundSettings() const { return (*this)->Settings(); }

private:
    std::shared_ptr<Sound> sound_;
};

}  // namespace Vellamir::Common
