#pragma once

#include "Engine/Input/PointerHandlers.h"

namespace Vellamir::Engine {

/// One pointer, from going down to coming up. One that goes down while input is locked does nothing.
class Press {
public:
    /// The object that is pressed when `hit` is hit.
    static Handle<SceneObject> TargetOf(const Handle<SceneObject>& hit);

    Press(int pointerId, Vector2 position);

    void Begin();
    void MoveTo(Vector2 position);
    void Release(Vector2 position);
    /// Releases it where it is, without a click.
    void Cancel();

private:
    void BeginDrag();
    void End(bool cancelled);

    PointerEvent event_;
    /// Where the last drag event left it.
    Vector2 draggedTo_;
    Handle<SceneObject> pressed_;
    Handle<SceneObject> dragged_;
    bool dragging_ = false;
};

}  // namespace Vellamir::Engine
