#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Engine {

class SceneObject;

/// Positions are in world units.
struct PointerEvent {
    /// Never negative.
    int pointerId = 0;
    Vector2 position{};
    /// Since the previous drag event of this press.
    Vector2 delta{};
    Vector2 pressPosition{};
    /// Wheel notches, for `OnScroll`; y is positive towards the top of a list.
    Vector2 scroll{};
    /// The graphic's object that the press or the wheel landed on.
    Handle<SceneObject> hit;
    /// On a release that cannot be a click: input is locked, focus was lost, or a drag took the press over.
    bool cancelled = false;
};

// A component implements the interfaces it needs. An event starts at the graphic that was hit and goes to the nearest
// object, that one or an ancestor, with an active and enabled handler. Down, up and click go to one object, the
// "pressed" one; the three drag events go to the nearest `IDragHandler`'s.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Ends every press, wherever the pointer is and even when input has been locked or the object hidden since.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// After `OnPointerUp`, when the pointer is still over the pressed object.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// An object that is itself the pressed one is dragged from the first movement. Any other waits until the pointer has
/// travelled `EventSystem::DragThreshold`, and then takes the press over, which cancels its click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A pointer went down that may come to drag it.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Ends every drag, as `OnPointerUp` ends every press.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace Vellamir::Engine
