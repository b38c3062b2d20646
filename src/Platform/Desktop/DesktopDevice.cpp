/*
 * Carries out the engine's device requests through SDL and the window. A link that cannot be
 * opened or a clipboard that cannot be written is logged, and the caller is not told. The
 * identifier stays in memory after its first use, and in a file between runs.
 */
#include "Platform/Desktop/DesktopDevice.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Random.h"
#include "Engine/Device/Application.h"
#include "Platform/Desktop/Window.h"

namespace Vellamir::Platform {

void DesktopDevice::OpenUrl(const std::string& url) {
    // SDL hands the link to xdg-open as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0)
        Engine::EngineLog::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

std::string DesktopDevice::Clipboard() const {
    // The text is the caller's to free, and with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Engine::EngineLog::Warning(fmt::format("Cannot write the clipboard: {}", SDL_GetError()));
    }
}

std::string DesktopDevice::UniqueIdentifier() {
    const auto file = Engine::Application::Info().persistentDataFolder / "device-id";
    // A missing or empty file leaves the string empty, and a new identifier is drawn below.
    if (identifier_.empty()) std::ifstream(file) >> identifier_;
    if (identifier_.empty()) {
        Engine::Random& random = Engine::Random::Shared();
        // Padding makes 255 read 00000000000000ff. No space parts the halves, since `>>` would
        // stop there when reading them back.
        identifier_ = fmt::format("{:016x}{:016x}", random.Next(), random.Next());
        std::ofstream(file) << identifier_ << '\n';
    }
    return identifier_;
}

int DesktopDevice::RefreshRate() const {
    return window_.RefreshRate();
}

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
    window_.SetTargetFrameRate(framesPerSecond);
}

void DesktopDevice::SetScreenSleepAllowed(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace Vellamir::Platform
