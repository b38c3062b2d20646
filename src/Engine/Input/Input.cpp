/*
 * Holds back what the platform reports and replays it in the input phase. Each `Queue...` function
 * stores a closure, and `State::Deliver` runs the closures in the order they came, passing
 * pointers to their `Press` and the rest to handlers through `Dispatch`. Locks, hits and focus are
 * therefore judged at delivery, not at queueing. The queries read what the last delivery left, not
 * what still waits in the queue.
 */
#include "Engine/Input/Input.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Input/Dispatch.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/IKeyboardHandler.h"
#include "Engine/Input/Press.h"

namespace Vellamir::Engine {
namespace {

struct State : Lifetime {
    State() { OnPhase(FramePhase::Input).Subscribe(this, &State::Deliver); }

    void Deliver() {
        // Cleared before delivery, so a press stays visible from this input phase until the next
        // one.
        pressedThisFrame = false;
        if (!queue.empty()) Application::KeepAwake();
        // The queue is emptied before it runs. Input that a handler queues meanwhile waits for the
        // next delivery and cannot disturb this loop.
        for (const auto& deliver : std::exchange(queue, {})) Guarded([&] { deliver(*this); });
    }

    std::vector<std::function<void(State&)>> queue;
    /// By pointer id.
    std::map<int, Press> presses;
    Vector2 position{};
    bool pressedThisFrame = false;
    bool multiTouch = true;
};

void Queue(std::function<void(State&)> deliver) {
    PerRun<State>().queue.push_back(std::move(deliver));
    Application::KeepAwake();
}

}  // namespace

void Input::QueuePointerDown(Vector2 position, int pointerId) {
    Queue([=](State& state) {
        // A pointer that goes down twice lost its release on the way.
        if (const auto stale = state.presses.extract(pointerId)) stale.mapped().Cancel();
        // The ignored pointer gets no entry, so its later moves and release find no press. The
        // stale press is taken out first, or a pointer that lost its release would block itself.
        if (!state.multiTouch && !state.presses.empty()) return;
        state.position = position;
        state.pressedThisFrame = true;
        // The entry is made even when input is locked, which is why `IsPointerDown` counts such a
        // pointer too.
        state.presses.try_emplace(pointerId, pointerId, position).first->second.Begin();
    });
}

void Input::QueuePointerMove(Vector2 position, int pointerId) {
    Queue([=](State& state) {
        const auto press = state.presses.find(pointerId);
        const bool isDown = press != state.presses.end();
        // While some pointer is down, one that is not down cannot shift the position: a hovering
        // mouse does not override a finger.
        if (isDown || state.presses.empty()) state.position = position;
        if (isDown) press->second.MoveTo(position);
    });
}

void Input::QueuePointerUp(Vector2 position, int pointerId) {
    Queue([=](State& state) {
        // Taken out of the map before the release is sent, so handlers already see this pointer as
        // up.
        const auto press = state.presses.extract(pointerId);
        if (!press) return;
        state.position = position;
        press.mapped().Release(position);
    });
}

void Input::QueueWheel(Vector2 position, Vector2 notches) {
    Queue([=](State&) {
        const PointerEvent event{.position = position, .scroll = notches, .hit = HitTest(position)};
        // Wheel input leaves the stored pointer position alone.
        if (!EventSystem::Reaches(event.hit)) return;
        Dispatch::Send(Dispatch::Nearest<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
    });
}

void Input::QueueText(std::string text) {
    Queue([typed = std::move(text)](State&) {
        // A lock drops the text but leaves the focus where it is, so typing goes on once input is
        // enabled again.
        if (EventSystem::IsInputEnabled()) Dispatch::Send(EventSystem::Focused(), &IKeyboardHandler::OnText, typed);
    });
}

void Input::QueueKey(Key key) {
    Queue([key](State&) {
        if (EventSystem::IsInputEnabled()) Dispatch::Send(EventSystem::Focused(), &IKeyboardHandler::OnKey, key);
    });
}

void Input::QueueFocusLost() {
    Queue([](State& state) {
        // The map is emptied first, so handlers told of the cancelling find no pointer down and
        // cannot change what is being iterated.
        for (auto& [pointerId, press] : std::exchange(state.presses, {})) press.Cancel();
    });
}

Vector2 Input::PointerPosition() {
    return PerRun<State>().position;
}

bool Input::IsPointerDown() {
    return !PerRun<State>().presses.empty();
}

bool Input::WasPointerPressed() {
    return PerRun<State>().pressedThisFrame;
}

bool Input::IsMultiTouchEnabled() {
    return PerRun<State>().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    PerRun<State>().multiTouch = enabled;
}

bool Input::WantsText() {
    return static_cast<bool>(EventSystem::Focused());
}

}  // namespace Vellamir::Engine
