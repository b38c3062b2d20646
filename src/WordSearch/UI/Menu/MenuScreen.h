#pragma once

#include "Common/UI/Screens/BaseScreen.h"

namespace Vellamir::Engine {
class Button;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class FreeCoinsButton;

/// The main menu.
class MenuScreen final : public Common::BaseScreen {
public:
    Engine::Handle<Engine::Button> playButton;
    Engine::Handle<Engine::Button> dailyChallengeButton;
    Engine::Handle<Engine::Button> themesButton;
    Engine::Handle<Engine::Button> geniusButton;
    /// These two share one place: the gift until the free coins appear.
    Engine::Handle<FreeCoinsButton> freeCoinsButton;
    Engine::Handle<Engine::SceneObject> dailyGiftButton;

private:
    void OnOpening() override;
    void OnOpened() override;

    Engine::Routine Greet();
    bool IsCurrent() const;
};

void MenuScreenTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
