#pragma once

#include <string>

#include "Common/Sounds/Sound.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Gives a control its sound: the one at a default resource path, unless it has its own.
class ControlSoundPlayer : public Engine::Component {
public:
    SoundRef overrideDefaultSound;

    const SoundRef& OverrideDefaultSound() const { return overrideDefaultSound; }
    /// Warns when given none.
    void SetOverrideDefaultSound(SoundRef sound);

protected:
    explicit ControlSoundPlayer(std::string defaultSoundPath) : defaultSoundPath_(std::move(defaultSoundPath)) {}

    /// Throws when the default sound is needed and missing.
    void PlaySound() const;

private:
    std::shared_ptr<Sound> DefaultSound() const;

    std::string defaultSoundPath_;
};

}  // namespace Vellamir::Common
