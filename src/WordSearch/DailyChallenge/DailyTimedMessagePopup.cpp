/*
 * Joins a countdown to a popup that needs no button: starting it runs the timer, opens the popup
 * and sets off a delayed close.
 */
#include "WordSearch/DailyChallenge/DailyTimedMessagePopup.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/DailyChallenge/DailyChallengeTimer.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

void DailyTimedMessagePopup::StartWaitAndCallback() {
    timer->Init();
    // Not awaited, so the delay, 2 seconds by default, runs from here and not from the closing.
    OpenAndWaitClose();
    WaitAndClose();
}

Routine DailyTimedMessagePopup::WaitAndClose() {
    co_await WaitSeconds(delayBeforeClose);
    Close();
}

void DailyTimedMessagePopupTemplate(SceneObject& root) {
    const Kit::PopupParts frame =
        Kit::PopupFrame(root, {.titleTerm = "NextChallengeAvailable", .picture = "gift-blue"});
    root.Add<DailyTimedMessagePopup>().timer = AddDailyChallengeTimer(frame.card, 84, Common::Style::Accent);
}

}  // namespace Vellamir::WordSearch
