#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Its object and its subtree can be pressed and dragged while input is locked: for what stands outside the game.
class IgnoresInputLock final : public Component {};

/// The scene's input dispatcher. Its enabled flag is the one input switch: while it is off, or the scene has none,
/// nothing is pressed, dragged, scrolled or typed, but presses that had begun still get their release.
class EventSystem final : public Component {
public:
    /// How far a pointer travels, in world units, before a press on a button becomes a drag of the list around it.
    static constexpr float DragThreshold = 20;

    /// The newest one alive, enabled or not.
    static Handle<EventSystem> Current();
    static bool IsInputEnabled();
    /// Whether input is enabled, or the object lies under an `IgnoresInputLock`.
    static bool Reaches(const Handle<SceneObject>& object);

    /// The object that a press at `point` would go to now; none when input does not reach it.
    static Handle<SceneObject> PressTargetAt(Vector2 point);

    /// The object whose `IKeyboardHandler` has the keyboard.
    static Handle<SceneObject> Focused();
    static void SetFocused(Handle<SceneObject> object);

private:
    void OnCreated() override;
};

}  // namespace Vellamir::Engine
