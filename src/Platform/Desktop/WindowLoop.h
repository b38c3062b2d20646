#pragma once

#include <chrono>

#include "Engine/Core/Lifetime.h"
#include "Engine/Time/Clock.h"
#include "Platform/Desktop/WindowInput.h"
#include "Platform/Drawing/Renderer.h"

namespace Vellamir::Engine {
class Runtime;
}

namespace Vellamir::Platform {

class LocalNotifications;
class Window;

/// Runs the engine in a window: at the full rate while something moves, a few ticks a second while nothing does, and
/// not at all while the window is minimised.
class WindowLoop final : public Engine::Lifetime {
public:
    WindowLoop(const Window& window, Engine::Runtime& runtime, LocalNotifications& notifications);

    /// Returns when the game has been told to quit.
    void Run();
    long FramesDrawn() const { return framesDrawn_; }

private:
    void WaitForNextFrame();
    void WaitWhileMinimised() const;
    void HandleEvents();
    void Draw();

    const Window& window_;
    Engine::Runtime& runtime_;
    LocalNotifications& notifications_;
    Renderer renderer_;
    WindowInput input_;
    std::chrono::time_point<std::chrono::steady_clock, Engine::Seconds> frameDue_;
    long framesDrawn_ = 0;
};

}  // namespace Vellamir::Platform
