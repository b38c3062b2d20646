#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class EventSystem;
}

namespace Vellamir::Common {

/// What the animation last reported.
enum class UIState : std::uint8_t { Closed = 0, Opened = 1, Closing = 2, Opening = 3 };
/// What the code last asked for.
enum class UITargetedState : std::uint8_t { Closed = 0, Opened = 1 };

/// The base of every screen, popup and animated overlay. `Open` and `Close` are requests to the `Animator` on the same
/// object; the element's state changes, and its hooks run, only when that graph reports a state.
///
/// Input is locked from a request to close until any element reports Opened or Closed. An override of a hook calls its
/// base, unless it means to stay out of that lock.
class AnimatedUIElement : public Engine::Component {
public:
    static constexpr Engine::AnimatorId TargetedStateParameter{"TargetedState"};

    /// The shared input switch: the one set, while it lives, else the scene's.
    static Engine::Handle<Engine::EventSystem> CurrentEventSystem();
    static void SetCurrentEventSystem(Engine::Handle<Engine::EventSystem> eventSystem);

    /// `onOpened` runs at the next Opened report, or at once when it is open.
    void Open(std::function<void()> onOpened = {});
    /// `onClosed` runs at the next Closed report, or at once when it is closed.
    void Close(std::function<void()> onClosed = {});
    /// Skips the closing animation, and so the Closing report.
    void DirectClose();

    UITargetedState TargetedState() const;
    void SetTargetedState(UITargetedState target);

    UIState CurrentState() const { return currentState_; }
    /// Where the graph's reports arrive.
    void SetCurrentState(UIState state);

protected:
    void OnCreated() override;
    virtual void OnTargetedStateUpdated();
    /// Calls one of the four hooks below.
    virtual void OnCurrentStateUpdated();
    virtual void OnOpening() {}
    virtual void OnOpened();
    virtual void OnClosing();
    virtual void OnClosed();

    Engine::Animator& Graph() const { return *Get<Engine::Animator>(); }
    /// True inside `OnTargetedStateUpdated` when it was asked to close before the opening it was asked for had begun.
    /// No report follows then.
    bool WasOpeningWithdrawn() const { return openingWithdrawn_; }

private:
    UIState currentState_ = UIState::Closed;
    std::deque<std::function<void()>> allCallbacksOnOpened_;
    std::deque<std::function<void()>> allCallbacksOnClosed_;
    bool lockedForClosing_ = false;
    bool openingWithdrawn_ = false;
};

/// The state behaviour that reports a state to the elements on its graph's object.
struct AnimatedUIElement_SetCurrentState {
    UIState stateToSet = UIState::Closed;

    void operator()(Engine::Animator& animator) const;
};

}  // namespace Vellamir::Common
