/*
 * Shows the mark of a playable challenge when the button starts, and answers clicks, with a popup
 * if the mode is locked.
 */
#include "WordSearch/DailyChallenge/DailyChallengeButton.h"

#include "Engine/Core/Error.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"

namespace Vellamir::WordSearch {

bool DailyChallengeButton::IsChallengeAvailable() const {
    try {
        return IsPlayable(DailyChallengeScreen::ChainStateManager().ChainState());
    } catch (const std::exception&) {
        // Hidden before the throw, so the button is gone however the error is handled; the new
        // error carries the cause along.
        Owner().SetActive(false);
        throw Engine::Error("Exception catched, hiding DailyChallengeButton", std::current_exception());
    }
}

void DailyChallengeButton::UpdateLayout() {
    newChallengeIcon->SetActive(CanPlayNow());
}

void DailyChallengeButton::OnStarted() {
    GoToGameModeButton::OnStarted();
    UpdateLayout();
}

void DailyChallengeButton::GoToButton_OnClick() {
    GoToGameModeButton::GoToButton_OnClick();
    if (!IsUnlocked()) ShowUnlockPopup("GameModeLockedImages/GameModeLocked_DailyChallenge");
}

}  // namespace Vellamir::WordSearch
