#include "Platform/Desktop/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Platform/Drawing/SdlSurface.h"

namespace Vellamir::Platform {
namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Screen::LogicalSize;

constexpr int UsualRefreshRate = 60;
/// Leaves room for the title bar and a margin.
constexpr float ShareOfDisplay = 0.9F;
constexpr int IconSize = 128;
constexpr Vector2Int MinimumSize{216, 384};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

Vector2Int InitialSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Vector2Int(LogicalSize / 2.0F);
    const Vector2 ratio = Vector2(usable.w, usable.h) * ShareOfDisplay / LogicalSize;
    return glm::max(Vector2Int(glm::round(LogicalSize * std::min(ratio.x, ratio.y))), MinimumSize);
}

}  // namespace

Display::Display() {
    // Left to itself, SDL would settle for a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY");
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw Engine::Error("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // SDL only takes over a signal that has its default action, and a script's background jobs start without it.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Engine::Error(fmt::format("cannot open the display: {}", SDL_GetError()));
    }
}

Display::~Display() {
    SDL_Quit();
}

Window::Window(const Display& /*display*/, const std::string& title) {
    const Vector2Int size = InitialSize();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw Engine::Error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, MinimumSize.x, MinimumSize.y);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
}

void Window::SetIcon(const std::filesystem::path& svgFile) {
    SDL_RWops* file = SDL_RWFromFile(svgFile.c_str(), "rb");
    if (!file) return;
    const SdlSurface icon(IMG_LoadSizedSVG_RW(file, IconSize, IconSize));
    SDL_RWclose(file);
    if (icon) SDL_SetWindowIcon(window_, icon.get());
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

Engine::Seconds Window::FrameInterval() const {
    return Engine::Seconds(1.0 / (targetFrameRate_ > 0 ? targetFrameRate_ : RefreshRate()));
}

}  // namespace Vellamir::Platform
