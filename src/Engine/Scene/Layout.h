#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Engine {

/// A component that sets the size of its object, or the sizes and places of its children. A pass goes from parent to
/// child, for all widths and then for all heights; on one object, controllers of its own size come first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void ApplyLayout(Axis axis) = 0;
    /// True for a group, whose result depends on its children.
    virtual bool ControlsChildren() const { return false; }
};

namespace Layout {

/// Use `SceneObject::InvalidateLayout`. What a pass itself changes is not queued again.
void Invalidate(SceneObject& object);
/// Lays out everything that is pending. Does nothing inside a pass.
void Flush();

}  // namespace Layout
}  // namespace Vellamir::Engine
