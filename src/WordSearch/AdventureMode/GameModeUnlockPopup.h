#pragma once

#include "Common/UI/Screens/BasePopup.h"
#include "Engine/Graphics/Sprite.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Tells at which adventure level a locked mode opens, and offers to play on.
class GameModeUnlockPopup final : public Common::BasePopup {
public:
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Label> playButtonText;
    Engine::Handle<Engine::Label> playButtonLevelText;
    Engine::Handle<Engine::Label> unlockLevelText;
    Engine::Handle<Engine::Button> playButton;
    Engine::Handle<Engine::Button> closeButton;

    Engine::Task<> OpenAndWaitClose(int unlockLevel, Engine::Sprite modeSprite);
    /// Throws: it needs the level and the picture.
    Engine::Task<> OpenAndWaitClose() override;

    /// Closes it, and starts the current level unless the game screen is already up.
    void PlayButton_OnClick();

private:
    void OnStarted() override;
};

void GameModeUnlockPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
