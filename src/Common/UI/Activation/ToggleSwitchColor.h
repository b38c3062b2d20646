#pragma once

#include "Engine/Graphics/Graphic.h"

namespace Vellamir::Common {

/// Colours a graphic by the toggle of its object.
class ToggleSwitchColor final : public Engine::Component {
public:
    Engine::Color isOnColor;
    Engine::Color isOffColor;
    Engine::Handle<Engine::Graphic> toColorize;

private:
    void OnStarted() override;
    void Colorize(bool on);
};

}  // namespace Vellamir::Common
