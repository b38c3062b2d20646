#include "Platform/Desktop/Window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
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

/// The inside of the window.
ScreenArea AreaOf(SDL_Window* window) {
    ScreenArea area;
    SDL_GetWindowPosition(window, &area.position.x, &area.position.y);
    SDL_GetWindowSize(window, &area.size.x, &area.size.y);
    return area;
}

/// How far the inside of the window is from the corner of its frame, and how much the frame adds to its size. A window
/// manager places a new window by that corner, and tells where it is only some time after the window has appeared,
/// and anew when it maximises it.
WindowFrame FrameOf(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
    return {.corner = {left, top}, .size = {left + right, top + bottom}};
}

bool IsNormal(SDL_Window* window) {
    constexpr Uint32 Other = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_HIDDEN;
    return (SDL_GetWindowFlags(window) & Other) == 0;
}

std::vector<ScreenArea> Displays() {
    std::vector<ScreenArea> displays;
    for (int index = 0, count = SDL_GetNumVideoDisplays(); index < count; ++index) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(index, &bounds) == 0) displays.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
    return displays;
}

/// What the file says, brought whole onto a display, unless the file is damaged or the place is on none any more.
std::optional<WindowGeometry> Saved(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    const auto saved = WindowGeometry::Load(file);
    if (!saved) return std::nullopt;
    auto placed = saved->PlacedOn(Displays(), MinimumSize);
    if (!placed) Engine::EngineLog::Info(fmt::format("The window's last place is on no display: {}", file.string()));
    return placed;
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

Window::Window(const Display& /*display*/, const std::string& title, std::filesystem::path geometryFile)
    : geometryFile_(std::move(geometryFile)) {
    const std::optional<WindowGeometry> saved = Saved(geometryFile_);
    const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const ScreenArea area = saved ? saved->area : ScreenArea{{centred, centred}, InitialSize()};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (saved && saved->maximised) flags |= SDL_WINDOW_MAXIMIZED;
    window_ = SDL_CreateWindow(title.c_str(), area.position.x, area.position.y, area.size.x, area.size.y, flags);
    if (!window_) throw Engine::Error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window_, MinimumSize.x, MinimumSize.y);

    if (geometryFile_.empty()) return;
    asked_ = saved ? saved->area : AreaOf(window_);
    // Until the window is seen unmaximised, which tells its frame anew.
    if (saved) frame_.size = saved->frame;
    SDL_AddEventWatch(&Window::Follow, this);
}

Window::~Window() {
    if (!geometryFile_.empty()) {
        Remember();
        SDL_DelEventWatch(&Window::Follow, this);
    }
    SDL_DestroyWindow(window_);
}

int Window::Follow(void* window, SDL_Event* event) {
    auto& self = *static_cast<Window*>(window);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(self.window_)) return 0;
    const ScreenArea now = AreaOf(self.window_);
    const bool normal = IsNormal(self.window_);
    if (normal) self.frame_ = FrameOf(self.window_);
    switch (event->window.event) {
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (normal && now != self.normal_) self.beforeNormal_ = std::exchange(self.normal_, now);
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            // The desktop may tell of the larger size before it tells that the window is maximised.
            if (now == self.normal_) self.normal_ = self.beforeNormal_;
            break;
        default: break;
    }
    return 0;
}

void Window::Remember() {
    // The events still queued may tell of the last move.
    SDL_PumpEvents();
    const bool maximised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    if (IsNormal(window_)) frame_ = FrameOf(window_);
    try {
        const ScreenArea area = normal_ ? ScreenArea{normal_->position - frame_.corner, normal_->size} : asked_;
        WindowGeometry{.area = area, .maximised = maximised, .frame = frame_.size}.Save(geometryFile_);
    } catch (const Engine::IoError& error) {
        // Only the log is told: the next launch opens at the usual place, and a folder that refuses this refuses
        // the progress too, which the quit tells in one line of its own.
        Engine::EngineLog::Info(fmt::format("Cannot keep the window's place: {}", error.what()));
    }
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
