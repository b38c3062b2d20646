#pragma once

#include <string>

#include "Common/UI/Screens/AnimatedUIElement.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::WordSearch {

/// The card that tells a new player which word to find. It never locks input.
class TutorialTextBox final : public Common::AnimatedUIElement {
public:
    Engine::Handle<Engine::Label> description;

    void SetupAndShow(const std::string& text);
    void Hide() { Close(); }

private:
    void OnTargetedStateUpdated() override {}
    void OnOpened() override {}
    void OnClosing() override {}
    void OnClosed() override {}
};

/// Centred and inactive at first. It is drawn over the focus panel whatever its parent, and takes no touches.
TutorialTextBox& AddTutorialTextBox(Engine::SceneObject& parent);

}  // namespace Vellamir::WordSearch
