#pragma once

#include "Engine/Scene/Component.h"
#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Beside the `Image` of a mode's card: while the mode is locked, fades the card and shows a padlock with its level.
class LockedModeLook final : public Engine::Component {
public:
    LevelMode levelMode = LevelMode::Themes;
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<Engine::Label> title;
    /// Holds the padlock and `levelText`.
    Engine::Handle<Engine::SceneObject> lock;
    Engine::Handle<Engine::Label> levelText;

private:
    void OnStarted() override;
    void ShowUnlockLevel();
};

/// Adds its padlock and level to the column that holds the title.
void AddLockLine(LockedModeLook& look, Engine::SceneObject& column);

}  // namespace Vellamir::WordSearch
