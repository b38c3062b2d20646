#pragma once

#include <filesystem>
#include <string>

#include "Engine/Time/Clock.h"

struct SDL_Window;

namespace Vellamir::Platform {

/// The connection to the desktop. While it exists, SIGINT and SIGTERM arrive as a request to quit.
class Display {
public:
    /// Throws an error, worded for the player, when there is none.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

/// The game's window: upright at first, as tall as the display comfortably allows, and resizable.
class Window {
public:
    Window(const Display& display, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Native() const { return window_; }
    /// A picture that cannot be read leaves the desktop's own icon.
    void SetIcon(const std::filesystem::path& svgFile);
    bool IsMinimised() const;
    /// In hertz; 60 when the display does not say.
    int RefreshRate() const;

    /// 0 or less follows the display.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    /// The shortest time between two frames.
    Engine::Seconds FrameInterval() const;

private:
    SDL_Window* window_ = nullptr;
    int targetFrameRate_ = 0;
};

}  // namespace Vellamir::Platform
