#pragma once

#include <vector>

#include "Engine/Layout/ILayoutElement.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layout.h"

namespace Vellamir::Engine {

/// The base of the components that arrange the active children of their object. A group anchors them to its top-left
/// corner and pays no heed to their scale or rotation.
///
/// A group prefers the size of its content, so one that is itself the child of a group is resized to it; to keep a size
/// of your own there, use `LayoutElement::Fix`.
class LayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    bool ControlsChildren() const final { return true; }

protected:
    std::vector<SceneObject*> ArrangedChildren() const;
    /// The object's size less the padding.
    float InnerSize(Axis axis, const Margins& padding) const;

    static float SizeOf(const SceneObject& object, Axis axis);
    static float Total(const Margins& padding, Axis axis);
    /// How far from the left or top edge something starts that leaves `spare` of the inner size unused.
    static float Start(Axis axis, const Margins& padding, Vector2 alignment, float spare);
    /// `start` counts from the left or the top edge.
    static void PlaceChild(SceneObject& child, Axis axis, float start, float size);
};

}  // namespace Vellamir::Engine
