#pragma once

#include <cstdint>
#include <map>

#include "Engine/Math/Math.h"

union SDL_Event;

namespace Vellamir::Platform {

class Window;

/// Turns the window's mouse, touch and keyboard events into the engine's input.
class WindowInput {
public:
    explicit WindowInput(const Window& window) : window_(window) {}

    /// Ignores events of other kinds.
    void Queue(const SDL_Event& event);
    /// Has the desktop send text only while a field has the keyboard.
    static void FollowTextFocus();

private:
    void QueueFinger(const SDL_Event& event);
    Engine::Vector2 MouseToWorld(int x, int y) const;

    const Window& window_;
    /// The engine's pointer id of each finger that is down.
    std::map<std::int64_t, int> fingers_;
    int lastPointerId_ = 0;
};

}  // namespace Vellamir::Platform
