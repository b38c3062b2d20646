#pragma once

#include <cstddef>
#include <vector>

#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// A few slides that explain stars, the last of which gives the gift highlighter.
class CollectionsTutoPopup final : public Common::BasePopup {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> tutoSlides;
    Engine::Handle<Engine::Button> nextButton;
    Engine::Handle<Engine::Label> nextButtonText;

private:
    void OnStarted() override;
    void NextButton_OnClick();
    void ShowCurrentSlide();

    std::size_t currentSpriteIndex_ = 0;
};

void CollectionsTutoPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
