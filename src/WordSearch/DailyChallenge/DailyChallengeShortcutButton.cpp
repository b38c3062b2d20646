/*
 * Runs the round shortcut, which launches the daily board without going through the daily screen.
 * A tap starts the launch if a challenge can be played, and otherwise opens a timed message,
 * provided that the mode is unlocked. The cup shines while there is something to play and shakes
 * while the board is prepared.
 */
#include "WordSearch/DailyChallenge/DailyChallengeShortcutButton.h"

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Shine.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/DailyChallenge/DailyTimedMessagePopup.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

void DailyChallengeShortcutButton::UpdateLayout() {
    DailyChallengeButton::UpdateLayout();
    shineEffect->SetEnabled(CanPlayNow());
    if (shineEffect->IsEnabled()) shineEffect->Play();
}

void DailyChallengeShortcutButton::GoToButton_OnClick() {
    if (CanPlayNow()) {
        // Further taps during a launch start no second routine.
        if (!launch_.IsRunning()) launch_ = Launch();
    } else if (IsUnlocked()) {
        Common::UIManager::AddPopup<DailyTimedMessagePopup>().StartWaitAndCallback();
    }
    DailyChallengeButton::GoToButton_OnClick();
}

Routine DailyChallengeShortcutButton::Launch() {
    // The task is checked between two shakes, so a board that is ready can wait up to 0.6 seconds
    // for the current shake to end.
    const Task<> launch = DailyChallengeScreen::LaunchDailyChallenge();
    // A new board takes seconds to generate, so the cup shows that the tap was taken.
    while (launch.IsPending()) co_await Tweens::PunchRotation(shineEffect->Owner(), 20, 0.6F).Finished();
    // The task is already over here; awaiting it passes on its failure, if there was one.
    co_await launch;
}

DailyChallengeShortcutButton& AddDailyChallengeShortcutButton(SceneObject& parent, const Kit::Box& box) {
    SceneObject& disc = Kit::RoundButton(parent, "DailyShortcut", box, "cup", Common::Style::White).Owner();
    SceneObject& cup = *disc.Find("Icon");
    // The cup spans 0.84 - 0.16 = 0.68 of the disc in each direction.
    cup.SetAnchors(Vector2(0.16F), Vector2(0.84F));

    auto& button = disc.Add<DailyChallengeShortcutButton>();
    // Sits on the cup and not on the disc, so the shake in `Launch`, which turns the owner of the
    // shine, leaves the disc still.
    button.shineEffect = cup.Add<Shine>();
    button.shineEffect->duration = 1.4F;
    button.newChallengeIcon = Kit::Badge(disc, "New").Owner().Parent();
    button.newChallengeIcon->SetScale(0.75F);
    return button;
}

}  // namespace Vellamir::WordSearch
