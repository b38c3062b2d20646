/*
 * Runs a screen from its initialisation to the destruction of its object, and completes the task
 * of Close on the way. Reports from the graph arrive in OnCurrentStateUpdated, which leads to
 * Dismiss on Closed. A screen that is asked to close without having opened, or that is removed by
 * other means, completes the task too.
 */
#include "Common/UI/Screens/BaseScreen.h"

#include <utility>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Resources.h"

namespace Vellamir::Common {

using namespace Engine;

Task<> BaseScreen::Close() {
    if (IsAlive()) AnimatedUIElement::Close();
    return completionSource_.GetTask();
}

Task<> BaseScreen::InitializeAsync() {
    isInitialized_ = true;
    co_return;
}

// Checks at the start that the graph has the state the wait mode relies on; one layer that has it
// is enough.
void BaseScreen::OnStarted() {
    const bool untilClosed = waitMode == WaitMode::WAIT_UNTIL_CLOSED;
    const char* awaited = untilClosed ? "Closed" : "Closing";
    for (int layer = 0; layer < Graph().LayerCount(); ++layer) {
        if (Graph().HasState(awaited, layer)) return;
    }
    throw Error(
        fmt::format("The screen {} has no {} state, but is waiting for it. Please add it or change the wait mode to {}",
                    TypeName(typeid(*this)), awaited, untilClosed ? "WAIT_UNTIL_CLOSING" : "WAIT_UNTIL_CLOSED"));
}

void BaseScreen::OnLateFrame() {
    // After initialisation the entry report is no longer expected, so the next Closed counts.
    if (isInitialized_) ignoreClosedStateChange_ = false;
}

void BaseScreen::OnRemoved() {
    Log::Info("Destroyed " + TypeName(typeid(*this)));
    completionSource_.TrySetResult();
}

void BaseScreen::OnTargetedStateUpdated() {
    AnimatedUIElement::OnTargetedStateUpdated();
    // Asked to close before it ever opened, as after a failed initialisation: no report will follow.
    const bool staysClosed = CurrentState() == UIState::Closed && TargetedState() == UITargetedState::Closed;
    if (staysClosed && !Owner().IsBeingDestroyed()) Dismiss();
}

void BaseScreen::OnCurrentStateUpdated() {
    AnimatedUIElement::OnCurrentStateUpdated();
    // Drops only the first report, whatever its state; the hooks above have already run for it.
    if (std::exchange(ignoreClosedStateChange_, false)) return;

    if (CurrentState() == UIState::Closed) Dismiss();
    if (CurrentState() == UIState::Closing && waitMode == WaitMode::WAIT_UNTIL_CLOSING)
        completionSource_.TrySetResult();
}

void BaseScreen::Dismiss() {
    // Has no effect if the task was already completed at Closing.
    completionSource_.TrySetResult();
    Log::Info("BaseScreen.OnCurrentStateUpdated() destroying the screen: " + TypeName(typeid(*this)));
    Owner().Destroy();
    Resources::ReleaseUnused();
}

}  // namespace Vellamir::Common
