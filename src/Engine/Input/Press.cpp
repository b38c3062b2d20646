/*
 * Carries one pointer's press from start to end. `Begin` fixes the pressed and the dragged object
 * from a single hit test, and the later steps go to these two wherever the pointer moves. If input
 * does not reach the hit, both stay empty and the later calls send nothing.
 */
#include "Engine/Input/Press.h"

#include <utility>

#include "Engine/Graphics/HitTest.h"
#include "Engine/Input/Dispatch.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/IKeyboardHandler.h"

namespace Vellamir::Engine {

Handle<SceneObject> Press::TargetOf(const Handle<SceneObject>& hit) {
    return Dispatch::Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

Press::Press(int pointerId, Vector2 position)
    : event_{.pointerId = pointerId, .position = position, .pressPosition = position}, draggedTo_(position) {}

void Press::Begin() {
    const Handle<SceneObject> hit = HitTest(event_.position);
    if (!EventSystem::Reaches(hit)) return;
    event_.hit = hit;
    pressed_ = TargetOf(event_.hit);
    dragged_ = Dispatch::Nearest<IDragHandler>(event_.hit);

    // With no keyboard handler at or above the hit this sets an empty focus, which is how a press
    // elsewhere takes the keyboard away.
    EventSystem::SetFocused(Dispatch::Nearest<IKeyboardHandler>(event_.hit));
    Dispatch::Send(pressed_, &IPointerDownHandler::OnPointerDown, event_);
    Dispatch::Send(dragged_, &IDragHandler::OnDragPossible, event_);
}

void Press::MoveTo(Vector2 position) {
    event_.position = position;
    if (!dragged_ || position == draggedTo_ || !EventSystem::Reaches(dragged_)) return;
    const bool waits = !dragging_ && dragged_ != pressed_;
    // Pressed at (0, 0), a move to (12, 0) sends nothing. A move on to (25, 0) passes the
    // threshold of 20 and begins the drag with a delta of (25, 0), as `draggedTo_` still holds the
    // press position.
    if (waits && glm::distance(position, event_.pressPosition) < EventSystem::DragThreshold) return;

    event_.delta = position - std::exchange(draggedTo_, position);
    if (!dragging_) BeginDrag();
    Dispatch::Send(dragged_, &IDragHandler::OnDrag, event_);
}

void Press::BeginDrag() {
    dragging_ = true;
    if (pressed_ != dragged_) {
        PointerEvent takenOver = event_;
        takenOver.cancelled = true;
        // `pressed_` is emptied as the release goes out, so `End` sends neither a second release
        // nor a click.
        Dispatch::Send(std::exchange(pressed_, {}), &IPointerUpHandler::OnPointerUp, takenOver, Dispatch::To::All);
    }
    Dispatch::Send(dragged_, &IDragHandler::OnBeginDrag, event_);
}

void Press::Release(Vector2 position) {
    // The last stretch still counts as movement: it can begin a drag, and so rule out the click.
    MoveTo(position);
    End(!EventSystem::Reaches(event_.hit));
}

void Press::Cancel() {
    End(true);
}

void Press::End(bool cancelled) {
    event_.cancelled = cancelled;
    event_.delta = {};
    // Decided first: the release may move what was pressed.
    const bool clicks = !cancelled && pressed_ && EventSystem::PressTargetAt(event_.position) == pressed_;

    Dispatch::Send(pressed_, &IPointerUpHandler::OnPointerUp, event_, Dispatch::To::All);
    // Unlike the release, the click skips handlers that have been switched off, even by that
    // release.
    if (clicks) Dispatch::Send(pressed_, &IPointerClickHandler::OnPointerClick, event_);
    if (dragging_) Dispatch::Send(dragged_, &IDragHandler::OnEndDrag, event_, Dispatch::To::All);
}

}  // namespace Vellamir::Engine
