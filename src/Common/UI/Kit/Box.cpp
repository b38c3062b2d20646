/*
 * Adds a child and places it by its box, directly, through the parent's layout group, or both.
 */
#include "Common/UI/Kit/Box.h"

#include "Engine/Layout/LayoutElement.h"
#include "Engine/Layout/LayoutGroup.h"

namespace Vellamir::Common::Kit {

using namespace Engine;

SceneObject& Node(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& node = parent.AddChild(std::move(name));
    // The group must already be on the parent; one added later is not taken into account for this
    // child.
    const bool arranged = parent.Peek<LayoutGroup>() != nullptr;
    if (box.size) {
        node.Place(box.anchor, box.offset, *box.size);
    } else if (box.ignoresLayout || !arranged) {
        // A box without a size that does not ignore the layout skips this in a row or column,
        // which sets its rectangle instead.
        node.Stretch(box.margins);
    }

    if (arranged && box.ignoresLayout) {
        LayoutElement::Ignore(node);
    } else if (arranged && box.size) {
        LayoutElement::Fix(node, *box.size);
    }
    return node;
}

}  // namespace Vellamir::Common::Kit
