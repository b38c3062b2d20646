#pragma once

#include <string>

#include "Engine/Math/Math.h"

namespace Vellamir::Engine {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What the player does. The platform or the driver queues it, and it reaches the scene in order, in the next frame's
/// input phase, through the `EventSystem`. Positions are in world units.
namespace Input {

/// The id of the mouse. Fingers have any other id above it.
inline constexpr int MousePointer = 0;

void QueuePointerDown(Vector2 position, int pointerId = MousePointer);
void QueuePointerMove(Vector2 position, int pointerId = MousePointer);
void QueuePointerUp(Vector2 position, int pointerId = MousePointer);
/// In notches; y is positive away from the player (towards the top of a list) and x to the right.
void QueueWheel(Vector2 position, Vector2 notches);
/// UTF-8.
void QueueText(std::string text);
void QueueKey(Key key);
/// Releases every pointer that is down, without a click.
void QueueFocusLost();

/// Where a pointer was last seen, whether or not input is locked.
Vector2 PointerPosition();
/// Whether any pointer is down, and whether one went down in this frame, whether or not input is locked.
bool IsPointerDown();
bool WasPointerPressed();

/// While it is off, a pointer that goes down beside another is ignored. It starts on.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// True while something has the keyboard, for a platform that has to ask for text.
bool WantsText();

}  // namespace Input
}  // namespace Vellamir::Engine
