#pragma once

#include "Engine/Scene/Template.h"
#include "WordSearch/UI/Widgets/PopUp.h"

namespace Vellamir::Engine {
class Toggle;
}

namespace Vellamir::WordSearch {

/// Lets a developer start any level of the adventure.
class LevelCheatPopup final : public PopUp {
public:
    /// A `Button` on its root, and an `ITextView` there or below.
    Engine::Template levelButtonTemplate;
    Engine::Handle<Engine::SceneObject> levelContainer;
    Engine::Handle<Engine::Toggle> setAsCurrentLevelToggle;

private:
    void OnCreated() override;
    void LevelButton_OnClick(int levelId);
};

void LevelCheatPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
