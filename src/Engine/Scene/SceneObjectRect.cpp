/*
 * Converts between anchors, pivot, size delta and anchored position on one side, and rectangles
 * and transforms on the other. Sizes and anchor points are measured in the parent's rectangle, or
 * in the logical screen for a root, so a read can climb the parents. A local rectangle has its
 * origin at the pivot, and a world transform multiplies the local ones from the root down. Setters
 * of anchors, pivot and size delta invalidate the layout when the value changes; reads of laid-out
 * values flush it first.
 */
#include <utility>

#include "Engine/Device/Screen.h"
#include "Engine/Scene/Layout.h"
#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Engine {

// Puts the object's own point at fraction `anchor` at `offset` from the same point of the parent.
// With anchor 1, pivot 0.5, size 100 and offset -10, the pivot lands at -10 - 50 = -60 and the far
// edge at -10.
SceneObject& SceneObject::Place(Vector2 anchor, Vector2 offset, Vector2 size) {
    SetAnchors(anchor, anchor);
    SetSizeDelta(size);
    anchoredPosition_ = offset + (pivot_ - anchor) * size;
    return *this;
}

// In a parent 200 wide, with left 10, right 30 and pivot 0.5, the size delta is -40 and the
// position 10 - 20 = -10, so the object spans 10 to 170.
SceneObject& SceneObject::Stretch(Margins margins) {
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetSizeDelta(-Vector2(margins.left + margins.right, margins.top + margins.bottom));
    anchoredPosition_ = Vector2(margins.left, margins.bottom) + pivot_ * sizeDelta_;
    return *this;
}

void SceneObject::SetAnchors(Vector2 min, Vector2 max) {
    if (anchorMin_ == min && anchorMax_ == max) return;
    anchorMin_ = min;
    anchorMax_ = max;
    InvalidateLayout();
}

void SceneObject::SetPivot(Vector2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) InvalidateLayout();
}

Vector2 SceneObject::AnchoredPosition() const {
    Layout::Flush();
    return anchoredPosition_;
}

Vector2 SceneObject::SizeDelta() const {
    Layout::Flush();
    return sizeDelta_;
}

void SceneObject::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) InvalidateLayout();
}

Rect SceneObject::ParentRect() const {
    return parent_ ? parent_->LocalRect() : Screen::LogicalRect;
}

Vector2 SceneObject::Size() const {
    Layout::Flush();
    if (anchorMin_ == anchorMax_) return sizeDelta_;
    return ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void SceneObject::SetSize(Vector2 size) {
    // Solves the sum in `Size()` for the delta: across half of a parent 400 wide, a size of 250
    // leaves 250 - 200 = 50.
    SetSizeDelta(anchorMin_ == anchorMax_ ? size : size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

void SceneObject::SetSize(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    const float span = anchorMax_[index] - anchorMin_[index];
    const float anchored = span == 0 ? 0 : ParentRect().Size()[index] * span;
    Vector2 sizeDelta = sizeDelta_;
    sizeDelta[index] = size - anchored;
    SetSizeDelta(sizeDelta);
}

Rect SceneObject::LocalRect() const {
    const Vector2 size = Size();
    return Rect::FromSize(-size * pivot_, size);
}

Vector2 SceneObject::AnchorPoint() const {
    Layout::Flush();
    return ParentRect().PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vector2 SceneObject::LocalPosition() const {
    // A statement of its own, because this call flushes the layout and `anchoredPosition_` must be
    // read after that.
    const Vector2 anchorPoint = AnchorPoint();
    return anchorPoint + anchoredPosition_;
}

void SceneObject::SetLocalPosition(Vector2 position) {
    anchoredPosition_ = position - AnchorPoint();
}

Vector2 SceneObject::WorldPosition() const {
    return LocalToWorld().origin;
}

void SceneObject::SetWorldPosition(Vector2 position) {
    // The object stays where it is when the parent's transform has no inverse.
    if (const auto local = parent_ ? parent_->WorldToLocal(position) : position) SetLocalPosition(*local);
}

float SceneObject::WorldRotation() const {
    return rotation_ + (parent_ ? parent_->WorldRotation() : 0);
}

void SceneObject::SetWorldRotation(float degrees) {
    rotation_ = degrees - (parent_ ? parent_->WorldRotation() : 0);
}

Vector2 SceneObject::WorldScale() const {
    return parent_ ? scale_ * parent_->WorldScale() : scale_;
}

Rect SceneObject::WorldBounds() const {
    return LocalToWorld().Bounds(LocalRect());
}

Affine SceneObject::LocalToParent() const {
    return Affine::From(LocalPosition(), rotation_, scale_);
}

Affine SceneObject::LocalToWorld() const {
    return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

std::optional<Vector2> SceneObject::WorldToLocal(Vector2 point) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? std::optional(inverse->Point(point)) : std::nullopt;
}

bool SceneObject::ContainsWorldPoint(Vector2 point) const {
    const auto local = WorldToLocal(point);
    return local && LocalRect().Contains(*local);
}

void SceneObject::InvalidateLayout() {
    // `Template::Fill` sets the flag before the build function runs, so setters called on that
    // root there request no layout.
    if (!underConstruction_) Layout::Invalidate(*this);
}

}  // namespace Vellamir::Engine
