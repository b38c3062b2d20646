/*
 * Scrolls by moving the content's anchored position within limits worked out afresh from the two
 * rectangles. A drag sets the position directly; after it, `velocity_` carries the fling, and
 * `wheelDebt_` is the distance that the wheel still owes. OnLateFrame joins these: it measures
 * velocity during a drag, and otherwise lets Glide spend velocity and debt and deal with the
 * limits. Whatever moved the content, the event is raised there, by comparing positions once a
 * frame.
 */
#include "Engine/Widgets/ScrollView.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Engine/Device/Application.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Widgets/Motion.h"
#include "Engine/Widgets/TouchArea.h"

namespace Vellamir::Engine {
namespace {

/// Rates are per second.
constexpr float SpringRate = 14;
// Damps the speed of elastic content beyond its limits, while SpringRate draws its position back.
constexpr float OvershootBrakeRate = 30;
constexpr float WheelRate = 20;
// The higher this is, the sooner `velocity_` forgets earlier movement of the pointer.
constexpr float VelocityTrackingRate = 25;
/// Slower than this, a fling stops.
constexpr float RestSpeed = 12;

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& viewport, Axis axis) {
    const bool isVertical = axis == Axis::Vertical;
    if (!viewport.Peek<Graphic>()) viewport.Add<TouchArea>();
    viewport.Peek<Graphic>()->SetRaycastTarget(true);
    viewport.GetOrAdd<RectMask>();

    SceneObject& content = viewport.AddChild("Content");
    // Pivot and anchors sit at the starting edge, so content grows away from it. Across the axis
    // the anchors stretch it to the viewport.
    content.SetPivot(isVertical ? Anchor::Top : Anchor::Left);
    content.SetAnchors(isVertical ? Anchor::TopLeft : Anchor::BottomLeft,
                       isVertical ? Anchor::TopRight : Anchor::TopLeft);
    content.SetSizeDelta({});
    content.Add<ContentSizeFitter>(isVertical ? Fit::Height : Fit::Width);

    auto& view = viewport.Add<ScrollView>();
    view.content = content;
    view.horizontal = !isVertical;
    view.vertical = isVertical;
    return view;
}

Vector2 ScrollView::ScrollableSize() const {
    return content ? Limits().Size() : Vector2{};
}

// The range of anchored positions, not of edges; `content` must be set.
Rect ScrollView::Limits() const {
    const Rect view = Viewport().LocalRect();
    // Measured in the parent's space, so the content's own scale counts.
    const Rect bounds = content->LocalToParent().Bounds(content->LocalRect());
    const Vector2 excess = bounds.Size() - view.Size();
    const Vector2 spare = glm::max(-excess, 0.0F);
    // The position at which the lower edges meet, plus a share of the spare room by pivot if the
    // content is smaller. A view from -100 to 0 with content from -300 to 0 at position 0 gives
    // 200, and so limits of 0 to 200.
    const Vector2 highest = content->AnchoredPosition() + view.min - bounds.min + spare * content->Pivot();
    // An axis whose excess is within RestDistance gets no range, so rounding does not make fitting
    // content scroll.
    const Vector2 range = glm::mix(Vector2{}, excess, glm::greaterThan(excess, Vector2(Motion::RestDistance)));
    return {highest - range, highest};
}

Vector2 ScrollView::Restricted(Vector2 position) const {
    if (movement == Movement::Unrestricted) return position;
    const Rect limits = Limits();
    const Vector2 correction = glm::clamp(position, limits.min, limits.max) - position;
    // A zero in Axes() leaves the position on that axis alone.
    return position + correction * Axes();
}

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 normalized = Anchor::TopLeft;
    if (!content) return normalized;
    const Rect limits = Limits();
    for (const int axis : {0, 1}) {
        const float range = limits.Size()[axis];
        // Runs against the position: with limits of 0 to 200, position 0 gives 1 and 200 gives 0.
        // An axis without range keeps its top-left value, which avoids dividing by zero.
        if (range > 0) normalized[axis] = (limits.max[axis] - content->AnchoredPosition()[axis]) / range;
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Rect limits = Limits();
    Vector2 anchored = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (Axes()[axis] == 0 || !std::isfinite(position[axis])) continue;
        anchored[axis] = limits.max[axis] - position[axis] * limits.Size()[axis];
    }
    content->SetAnchoredPosition(anchored);
    // Lets a drag in progress go on from the new place rather than jump back.
    pulledTo_ = anchored;
    StopMovement();
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    // The NaN tells SetNormalizedPosition to leave the horizontal axis as it is.
    SetNormalizedPosition({std::numeric_limits<float>::quiet_NaN(), y});
}

void ScrollView::StopMovement() {
    velocity_ = wheelDebt_ = dragged_ = {};
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    // Catches a gliding view, but a second pointer must not disturb a drag under way.
    if (!IsDragging()) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging() || !content) return;
    draggedBy_ = event.pointerId;
    pulledTo_ = Restricted(content->AnchoredPosition());
    if (movement != Movement::Elastic) return;
    const Vector2 beyond = content->AnchoredPosition() - pulledTo_;
    // `pulledTo_` is where the content would be without resistance. Undoing the resistance here
    // keeps content caught beyond its end from jumping at the first OnDrag.
    for (const int axis : {0, 1}) pulledTo_[axis] += Motion::Unresisted(beyond[axis], Viewport().Size()[axis]);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggedBy_ != event.pointerId || !content) return;
    const Vector2 delta = Motion::LocalDelta(Viewport(), event) * Axes();
    // Adds up the steps of one frame until OnLateFrame turns them into a speed.
    dragged_ += delta;
    pulledTo_ += delta;

    Vector2 position = Restricted(pulledTo_);
    if (movement == Movement::Elastic) {
        const Vector2 beyond = pulledTo_ - position;
        for (const int axis : {0, 1}) position[axis] += Motion::Resisted(beyond[axis], Viewport().Size()[axis]);
    } else {
        // Forgets the pull beyond the limit, so the content follows at once when the pointer turns
        // back.
        pulledTo_ = position;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggedBy_ != event.pointerId) return;
    draggedBy_.reset();
    // Otherwise `velocity_` is left in place, and Glide continues from it.
    if (!inertia || event.cancelled) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (IsDragging() || !content) return;
    // An ordinary wheel also moves a view that only scrolls sideways.
    const Vector2 notches = vertical ? event.scroll : Vector2(event.scroll.x - event.scroll.y, 0);
    const Vector2 position = content->AnchoredPosition();
    velocity_ = {};
    // Limits the target, not the step: at 180 of 200, a step of 50 leaves a debt of 20. Debt from
    // earlier notches is included, so quick turns add up.
    wheelDebt_ = Restricted(position + wheelDebt_ - notches * wheelStep * Axes()) - position;
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = Motion::Delta();
    if (!IsDragging()) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vector2 speed = std::exchange(dragged_, {}) / seconds;
        // The old velocity keeps a weight of about 0.66 at 60 frames per second. A pointer that
        // rests before release lets it fade, so no fling follows.
        velocity_ = Lerp(speed, velocity_, std::exp(-VelocityTrackingRate * seconds));
        Application::KeepAwake();
    }

    const Vector2 position = content->AnchoredPosition();
    // The first frame has nothing to compare with, so it only records the position.
    if (std::exchange(reportedPosition_, position).value_or(position) != position) Scrolled.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Vector2 start = content->AnchoredPosition();
    // Adds the whole debt, then takes off what is left after the easing, so the content moves by
    // just the part paid this frame.
    Vector2 position = start + velocity_ * seconds + wheelDebt_;
    for (const int axis : {0, 1}) wheelDebt_[axis] = Motion::Approach(wheelDebt_[axis], 0, WheelRate, seconds);
    position -= wheelDebt_;
    // `decelerationRate` is the share of the velocity left after one second, whatever the frame
    // rate.
    velocity_ *= std::pow(decelerationRate, seconds);

    const Vector2 allowed = Restricted(position);
    bool moving = wheelDebt_ != Vector2{};
    for (const int axis : {0, 1}) {
        // The limits are worked out from the position, so they carry its rounding.
        if (std::abs(position[axis] - allowed[axis]) > Motion::RestDistance / 2) {
            const bool elastic = movement == Movement::Elastic;
            velocity_[axis] *= elastic ? std::exp(-OvershootBrakeRate * seconds) : 0;
            position[axis] =
                elastic ? Motion::Approach(position[axis], allowed[axis], SpringRate, seconds) : allowed[axis];
            moving = true;
        }
        // Decay alone would never reach zero, and KeepAwake would be called without end.
        if (std::abs(velocity_[axis]) < RestSpeed) velocity_[axis] = 0;
    }

    content->SetAnchoredPosition(position);
    if (moving || velocity_ != Vector2{}) Application::KeepAwake();
}

void ScrollView::OnDeactivated() {
    // Drops the pointer too, so its later moves are ignored.
    draggedBy_.reset();
    StopMovement();
}

}  // namespace Vellamir::Engine
