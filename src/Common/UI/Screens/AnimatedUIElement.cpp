/*
 * Turns requests to open or close into an Animator parameter, and the states the graph reports
 * into hooks, waiting callbacks and the input lock. A request goes through SetTargetedState to the
 * graph; the report comes back through AnimatedUIElement_SetCurrentState to SetCurrentState, which
 * runs the callbacks and then the hook. The event system is shared, so one element's lock holds
 * back input for the others too.
 */
#include "Common/UI/Screens/AnimatedUIElement.h"

#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Raycaster.h"
#include "Engine/Input/EventSystem.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

struct State {
    Handle<EventSystem> eventSystem;
};

template <class T>
void Enable(const Handle<T>& optional, bool enabled) {
    if (optional) optional->SetEnabled(enabled);
}

void SetInputEnabled(bool enabled) {
    Enable(AnimatedUIElement::CurrentEventSystem(), enabled);
}

// Each callback leaves the queue before it runs, so a nested report can't run it a second time.
void RunAll(std::deque<std::function<void()>>& callbacks) {
    while (!callbacks.empty()) {
        const auto callback = std::move(callbacks.front());
        callbacks.pop_front();
        Guarded(callback);
    }
}

}  // namespace

Handle<EventSystem> AnimatedUIElement::CurrentEventSystem() {
    Handle<EventSystem>& stored = PerRun<State>().eventSystem;
    if (!stored) stored = EventSystem::Current();
    return stored;
}

void AnimatedUIElement::SetCurrentEventSystem(Handle<EventSystem> eventSystem) {
    PerRun<State>().eventSystem = std::move(eventSystem);
}

void AnimatedUIElement::OnCreated() {
    // Read before SetInputEnabled, whose lookup stores the event system. Elements created later
    // find it stored and leave input as it is.
    const bool firstInScene = !PerRun<State>().eventSystem;
    if (firstInScene) SetInputEnabled(false);
}

void AnimatedUIElement::Open(std::function<void()> onOpened) {
    SetTargetedState(UITargetedState::Opened);
    if (!onOpened) return;
    if (currentState_ == UIState::Opened) return onOpened();
    allCallbacksOnOpened_.push_back(std::move(onOpened));
}

void AnimatedUIElement::Close(std::function<void()> onClosed) {
    SetTargetedState(UITargetedState::Closed);
    if (!onClosed) return;
    if (currentState_ == UIState::Closed) return onClosed();
    allCallbacksOnClosed_.push_back(std::move(onClosed));
}

void AnimatedUIElement::DirectClose() {
    SetTargetedState(UITargetedState::Closed);
    Graph().Play("Closed");
}

UITargetedState AnimatedUIElement::TargetedState() const {
    return static_cast<UITargetedState>(Graph().GetInteger(TargetedStateParameter));
}

void AnimatedUIElement::SetTargetedState(UITargetedState target) {
    // Worked out before the parameter is overwritten, as TargetedState reads it back from the
    // graph. Open and then Close, with no report between them, gives true; a second Close gives
    // false, since the target is Closed by then.
    openingWithdrawn_ = currentState_ == UIState::Closed && TargetedState() == UITargetedState::Opened &&
                        target == UITargetedState::Closed;
    Graph().SetInteger(TargetedStateParameter, static_cast<int>(target));
    OnTargetedStateUpdated();
}

void AnimatedUIElement::OnTargetedStateUpdated() {
    if (TargetedState() == UITargetedState::Closed) {
        // Without a report to come, nothing would undo the lock.
        if (currentState_ == UIState::Closed || !Graph().IsActiveAndEnabled()) return;
        // Marks a lock made before Closing was reported, which a new request to open can take
        // back. Once the element is Closing, only a report releases the input.
        lockedForClosing_ = currentState_ != UIState::Closing;
        SetInputEnabled(false);
        Enable(Get<Raycaster>(), false);
    } else if (std::exchange(lockedForClosing_, false)) {
        // Asked to open again before Closing was reported: the graph may still be in Opened and
        // report nothing, so the lock is undone here.
        SetInputEnabled(true);
        Enable(Get<Raycaster>(), true);
    }
}

void AnimatedUIElement::SetCurrentState(UIState state) {
    // Set before the callbacks run, so that they and the hooks see the new state.
    currentState_ = state;
    lockedForClosing_ = false;
    Enable(Get<Canvas>(), state != UIState::Closed);
    if (state == UIState::Opening || state == UIState::Opened) Enable(Get<Raycaster>(), true);
    if (state == UIState::Closed) RunAll(allCallbacksOnClosed_);
    if (state == UIState::Opened) RunAll(allCallbacksOnOpened_);
    OnCurrentStateUpdated();
}

void AnimatedUIElement::OnCurrentStateUpdated() {
    switch (currentState_) {
        case UIState::Closed: return OnClosed();
        case UIState::Opened: return OnOpened();
        case UIState::Closing: return OnClosing();
        case UIState::Opening: return OnOpening();
    }
}

void AnimatedUIElement::OnOpened() {
    SetInputEnabled(true);
}

void AnimatedUIElement::OnClosing() {
    SetInputEnabled(false);
}

void AnimatedUIElement::OnClosed() {
    // The elements that remain share the event system and need their input back.
    SetInputEnabled(true);
}

void AnimatedUIElement_SetCurrentState::operator()(Animator& animator) const {
    for (const auto& element : animator.Owner().GetAll<AnimatedUIElement>()) {
        if (element) element->SetCurrentState(stateToSet);
    }
}

}  // namespace Vellamir::Common
