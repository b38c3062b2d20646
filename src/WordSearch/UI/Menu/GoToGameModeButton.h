#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "WordSearch/Datas/BoardTypes.h"

namespace Vellamir::WordSearch {

/// Beside a `Button`: the base of the entries to the modes that start locked. An override calls its base.
class GoToGameModeButton : public Engine::Component {
public:
    /// Shown while the mode is unlocked and has never been played.
    Engine::Handle<Engine::SceneObject> gameModeUnlockedWitness;
    LevelMode levelMode = LevelMode::Challenge;

protected:
    void OnStarted() override;
    /// Records whether the mode now counts as played.
    virtual void GoToButton_OnClick();

    /// The mode is unlocked, or the configuration lets the player into locked ones.
    bool CanEnter() const;
    /// Tells the player at which level it unlocks.
    void ShowUnlockPopup(const Engine::Sprite& picture) const;
};

}  // namespace Vellamir::WordSearch
