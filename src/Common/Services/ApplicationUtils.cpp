/*
 * Turns the component's private application hooks into events that code outside the scene can
 * subscribe to. Each public getter goes through one helper, and the hooks raise their events
 * through the same getters.
 */
#include "Common/Services/ApplicationUtils.h"

#include "Common/Services/PersistentComponent.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common {
namespace {

struct Events {
    Engine::Event<bool> pauseUpdated;
    Engine::Event<bool> focusUpdated;
    Engine::Event<> quit;
};

// Creates the component first, because a subscription alone would leave nothing to receive the
// hooks.
Events& RelayedEvents() {
    PersistentComponent::GetOrCreate<ApplicationUtils>();
    return Engine::PerRun<Events>();
}

}  // namespace

Engine::Event<bool>& ApplicationUtils::PauseUpdated() {
    return RelayedEvents().pauseUpdated;
}
Engine::Event<bool>& ApplicationUtils::FocusUpdated() {
    return RelayedEvents().focusUpdated;
}
Engine::Event<>& ApplicationUtils::Quit() {
    return RelayedEvents().quit;
}

void ApplicationUtils::OnAppPause(bool paused) {
    PauseUpdated().Raise(paused);
}
void ApplicationUtils::OnAppFocus(bool focused) {
    FocusUpdated().Raise(focused);
}
void ApplicationUtils::OnAppQuit() {
    Quit().Raise();
}

}  // namespace Vellamir::Common
