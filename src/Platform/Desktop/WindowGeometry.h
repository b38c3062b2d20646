#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "Engine/Math/Math.h"

namespace Vellamir::Platform {

/// A rectangle of the desktop, in its screen coordinates.
struct ScreenArea {
    Engine::Vector2Int position;
    Engine::Vector2Int size;

    bool Contains(const ScreenArea& other) const;
    bool operator==(const ScreenArea&) const = default;
};

/// Where the window was and how large, without its frame, so that the next launch can open it there. When it was
/// maximised, the area is where it goes back to on being restored.
struct WindowGeometry {
    ScreenArea area;
    bool maximised = false;

    /// Nothing when the file is missing or damaged.
    static std::optional<WindowGeometry> Load(const std::filesystem::path& file);
    /// Throws an `IoError`.
    void Save(const std::filesystem::path& file) const;

    /// True when the area is at least `minimumSize` and lies whole on one of the displays.
    bool Fits(std::span<const ScreenArea> displays, Engine::Vector2Int minimumSize) const;

    bool operator==(const WindowGeometry&) const = default;
};

}  // namespace Vellamir::Platform
