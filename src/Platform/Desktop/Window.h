#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Time/Clock.h"
#include "Platform/Desktop/WindowGeometry.h"

struct SDL_Window;
union SDL_Event;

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

/// What a window manager draws around the inside of a window.
struct WindowFrame {
    /// From the corner of the frame to the inside.
    Engine::Vector2Int corner{};
    /// How much wider and taller the frame makes the window.
    Engine::Vector2Int size{};
};

/// The game's window: upright at first, as tall as the display comfortably allows, and resizable.
class Window {
public:
    /// With a geometry file, the window opens where that file says, moved whole onto the display that it overlaps
    /// most, and the file keeps where the window was when it goes.
    Window(const Display& display, const std::string& title, std::filesystem::path geometryFile = {});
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
    static int Follow(void* window, SDL_Event* event);
    void Remember();

    SDL_Window* window_ = nullptr;
    int targetFrameRate_ = 0;
    std::filesystem::path geometryFile_;
    /// Where the window was asked to open, which holds until it is seen elsewhere.
    ScreenArea asked_;
    /// Where its inside was last seen, when it was neither maximised nor minimised, and where before that.
    std::optional<ScreenArea> normal_;
    std::optional<ScreenArea> beforeNormal_;
    /// Its frame, as last seen then.
    WindowFrame frame_;
};

}  // namespace Vellamir::Platform
