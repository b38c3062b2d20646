#pragma once

#include "WordSearch/UI/Menu/GoToGameModeButton.h"

namespace Vellamir::WordSearch {

/// The base of the ways into the daily challenge. It takes its look once, when it starts.
class DailyChallengeButton : public GoToGameModeButton {
public:
    /// Shown while the player can play a challenge.
    Engine::Handle<Engine::SceneObject> newChallengeIcon;

    /// When the chain cannot be read, this hides the button and throws.
    bool IsChallengeAvailable() const;
    bool IsUnlocked() const { return CanEnter(); }
    virtual void UpdateLayout();

protected:
    void OnStarted() override;
    /// For a locked mode, also tells when it unlocks.
    void GoToButton_OnClick() override;

    bool CanPlayNow() const { return IsChallengeAvailable() && IsUnlocked(); }
};

}  // namespace Vellamir::WordSearch
