/*
 * Moves an object with the pointer, in its parent's coordinates, by keeping the gap between the
 * two that was measured when the drag began. OnBeginDrag has to come first: it sets the gap, the
 * starting position and the flag without which the other handlers do nothing.
 */
#include "Common/UI/Layout/DragHandler.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Canvas.h"

namespace Vellamir::Common {

void DragHandler::OnCreated() {
    if (!Owner().Parent()) throw Engine::Error("DragHandler is need parent with a rectangle: " + Owner().Name());
}

void DragHandler::OnBeginDrag(const Engine::PointerEvent& event) {
    if (!Owner().GetInParents<Engine::Canvas>()) return;
    if (const auto point = Owner().Parent()->WorldToLocal(event.position)) {
        originalAnchoredPosition_ = Owner().AnchoredPosition();
        offset_ = originalAnchoredPosition_ - *point;
    }
    Follow(event);
    dragging_ = true;
    OnDragBegun.Raise(*this);
}

void DragHandler::OnDrag(const Engine::PointerEvent& event) {
    if (!dragging_) return;
    Follow(event);
    OnDraging.Raise(*this);
}

void DragHandler::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    if (dragging_) OnDragEnded.Raise(*this);
    // Cleared after the event, so listeners still see IsDragging() as true.
    dragging_ = false;
}

void DragHandler::Follow(const Engine::PointerEvent& event) {
    const auto point = Owner().Parent()->WorldToLocal(event.position);
    if (!point) return;
    // Grabbed at 130 while at 100, the offset is -30, so a pointer at 150 gives 120. A locked axis
    // keeps its starting value.
    const Engine::Vector2 free = *point + offset_;
    Owner().SetAnchoredPosition(
        {lockHorizontal ? originalAnchoredPosition_.x : free.x, lockVertical ? originalAnchoredPosition_.y : free.y});
}

}  // namespace Vellamir::Common
