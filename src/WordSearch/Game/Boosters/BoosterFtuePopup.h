#pragma once

#include "Common/UI/Screens/BasePopup.h"
#include "WordSearch/Game/Boosters/BoosterTutorialConfig.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Points at a booster's button and says what it does. Only a press of that button closes it.
class BoosterFtuePopup final : public Common::BasePopup {
public:
    /// Where the bubble, the arrow and the button are lifted to.
    static constexpr int HighlightOrder = 4;

    Engine::Handle<Engine::Label> description;
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<Engine::SceneObject> textContainer;
    Engine::Handle<Engine::SceneObject> arrow;
    /// From the button, in the world.
    Engine::Vector2 arrowYDistance{};
    Engine::Vector2 textContainrdistanceToButton{};

    BoosterFtuePopup& Init(Engine::Button& boosterButton, const BoosterTutorialStepConfig& step);

private:
    void BoosterButton_OnClick();
};

void BoosterFtuePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
