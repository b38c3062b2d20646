/*
 * Waits out a press frame by frame, and completes without waiting if the button is already up.
 */
#include "Common/UI/Buttons/AwaitableButton.h"

namespace Vellamir::Common {

Engine::Task<> AwaitableButton::AwaitInput(Engine::CancellationToken token) {
    while (!token.stop_requested() && IsPressed()) co_await Engine::NextFrame();
}

}  // namespace Vellamir::Common
