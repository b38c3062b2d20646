/*
 * Turns the offset between an item and the mask into a normalised scroll position, set at once or
 * through a tween, and sums up raw drag events as one begin and one end. Both centring methods
 * rely on GetItemPosition, which measures the two points in this object's own space. The drag
 * handlers share isScrolling, which tells whether an end is still owed.
 */
#include "Common/UI/Layout/ScrollRectTools.h"

#include <cmath>
#include <utility>

#include "Engine/Graphics/RectMask.h"

namespace Vellamir::Common {

using Engine::SceneObject;
using Engine::Vector2;

void ScrollRectTools::Reset() {
    if (maskTransform) return;
    if (const auto mask = Owner().GetInChildren<Engine::RectMask>()) maskTransform = mask->Owner();
}

void ScrollRectTools::CenterOnItem(const SceneObject& target) {
    View().SetNormalizedPosition(GetItemPosition(target));
}

void ScrollRectTools::CenterProgressivelyOnItem(SceneObject& target, float speed) {
    const auto move = [this, item = Engine::Handle(target), start = View().NormalizedPosition()](float ratio) {
        // The item may be destroyed while the tween runs, so its handle is tested at each step. x
        // is held at its value from the start.
        if (item) View().SetNormalizedPosition({start.x, Engine::Lerp(start.y, GetItemPosition(*item).y, ratio)});
    };
    // Two tweens would fight over the same position.
    centering_.Kill();
    centering_ = Engine::Tween::Run(*this, speed, move).SetEase(Engine::Ease::OutSine);
}

Vector2 ScrollRectTools::GetItemPosition(const SceneObject& target) const {
    const Engine::ScrollView& view = View();
    const Vector2 item = GetWorldPointInWidget(Owner(), GetWidgetWorldPoint(target));
    const Vector2 mask = GetWorldPointInWidget(Owner(), GetWidgetWorldPoint(maskTransform ? *maskTransform : Owner()));
    const Vector2 range = view.ScrollableSize();

    Vector2 position = view.NormalizedPosition();
    // An item 100 below the mask, with 400 to scroll, takes y from 1 to 0.75.
    if (view.horizontal && range.x > 0) position.x -= (mask.x - item.x) / range.x;
    if (view.vertical && range.y > 0) position.y -= (mask.y - item.y) / range.y;
    return view.movement == Engine::ScrollView::Movement::Unrestricted ? position : glm::clamp(position, 0.0F, 1.0F);
}

Vector2 ScrollRectTools::GetWidgetWorldPoint(const SceneObject& target) const {
    const Vector2 ratio(wantedPosition == Position::Top ? 1 : 0.5F);
    const Vector2 point = target.LocalPosition() + target.LocalRect().PointAt(ratio);
    // LocalPosition is in the parent's space; without a parent it already is a world point.
    return target.Parent() ? target.Parent()->LocalToWorld().Point(point) : point;
}

Vector2 ScrollRectTools::GetWorldPointInWidget(const SceneObject& target, Vector2 worldPoint) {
    return target.WorldToLocal(worldPoint).value_or(Vector2{});
}

void ScrollRectTools::OnBeginDrag(const Engine::PointerEvent& /*event*/) {
    isScrolling = true;
    OnDragBegin.Raise();
}

void ScrollRectTools::OnDrag(const Engine::PointerEvent& event) {
    const float step = std::abs(event.delta.x);
    // The limits apply to the step of a single event: by default 8 sets the direction, and 12 also
    // ends the drag.
    if (step > minDeltaToDrag) currentDirection = event.delta.x > 0 ? Direction::Left : Direction::Right;
    if (step > maxDeltaToDrag) EndScrolling();
}

void ScrollRectTools::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    EndScrolling();
}

void ScrollRectTools::EndScrolling() {
    // Clearing the flag first keeps the later OnEndDrag from raising the event again.
    if (std::exchange(isScrolling, false)) OnDragEnded.Raise();
}

}  // namespace Vellamir::Common
