/*
 * Provides the steps that layout groups share: choosing the children that take part, measuring the
 * room inside the padding and placing a child along one axis. Distances count from the left or top
 * edge, and placing turns them into anchored positions, where y grows upwards.
 */
#include "Engine/Layout/LayoutGroup.h"

#include "Engine/Layout/LayoutElement.h"

namespace Vellamir::Engine {

std::vector<SceneObject*> LayoutGroup::ArrangedChildren() const {
    // Children on their way out make room at once, so that a list that was just refilled measures right.
    const bool staying = !Owner().IsBeingDestroyed();
    std::vector<SceneObject*> children;
    for (const auto& child : Owner().Children()) {
        const auto* element = child->Peek<LayoutElement>();
        const bool ignored = element && element->IsEnabled() && element->GetSettings().ignoreLayout;
        // Once the group itself is being destroyed, its dying children still count and keep their
        // places.
        if (child->IsActive() && !ignored && !(staying && child->IsBeingDestroyed())) children.push_back(child.get());
    }
    return children;
}

float LayoutGroup::InnerSize(Axis axis, const Margins& padding) const {
    return SizeOf(Owner(), axis) - Total(padding, axis);
}

float LayoutGroup::SizeOf(const SceneObject& object, Axis axis) {
    return object.Size()[static_cast<int>(axis)];
}

float LayoutGroup::Total(const Margins& padding, Axis axis) {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Start(Axis axis, const Margins& padding, Vector2 alignment, float spare) {
    // An alignment of 1 is the top, hence the flip: with 40 to spare, y = 1 starts at the padding
    // and y = 0 starts 40 lower.
    return axis == Axis::Horizontal ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

void LayoutGroup::PlaceChild(SceneObject& child, Axis axis, float start, float size) {
    // Read before the anchors change, so that the other axis is written back as it was.
    Vector2 sizes = child.Size();
    sizes[static_cast<int>(axis)] = size;
    child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    child.SetSizeDelta(sizes);

    Vector2 position = child.AnchoredPosition();
    if (axis == Axis::Horizontal) {
        // The position is that of the pivot: a child 100 wide that starts at 20 with its pivot at
        // 0.5 gets x = 70.
        position.x = start + size * child.Pivot().x;
    } else {
        position.y = -start - size * (1 - child.Pivot().y);
    }
    child.SetAnchoredPosition(position);
}

}  // namespace Vellamir::Engine
