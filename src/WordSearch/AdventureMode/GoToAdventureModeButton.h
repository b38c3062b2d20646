#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Beside a `Button`: names the player's level, and starts it, once.
class GoToAdventureModeButton final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> levelText;

private:
    void OnStarted() override;
    void ShowLevel();
    void StartLevel();
};

}  // namespace Vellamir::WordSearch
