/*
 * Closes the element delayBeforeHide seconds after its opening feedback completes, by a routine
 * held in closeRoutine_.
 */
#include "Common/UI/Screens/TimedAnimatedUIElement.h"

#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common {

void TimedAnimatedUIElement::OpeningFeedback_OnComplete() {
    Owner().SetActive(true);
    closeRoutine_ = CloseAfterDelay();
}

Engine::Routine TimedAnimatedUIElement::CloseAfterDelay() {
    co_await Engine::WaitSeconds(delayBeforeHide);
    Close();
}

}  // namespace Vellamir::Common
