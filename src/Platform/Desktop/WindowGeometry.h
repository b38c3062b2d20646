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

    bool operator==(const ScreenArea&) const = default;
};

/// Where the window was and how large, so that the next launch can open it there: the corner of its frame and the size
/// of its inside. When it was maximised, the area is where it goes back to on being restored.
struct WindowGeometry {
    ScreenArea area;
    bool maximised = false;
    /// How much wider and taller the window manager's frame made the window; none without one.
    Engine::Vector2Int frame{};

    /// Nothing when the file is missing or damaged.
    static std::optional<WindowGeometry> Load(const std::filesystem::path& file);
    /// Throws an `IoError`.
    void Save(const std::filesystem::path& file) const;

    /// The same window moved onto the display that its frame overlaps most, and shrunk only where it is larger than
    /// that display; a size below `minimumSize` grows to it. Nothing when it overlaps no display.
    std::optional<WindowGeometry> PlacedOn(std::span<const ScreenArea> displays, Engine::Vector2Int minimumSize) const;

    bool operator==(const WindowGeometry&) const = default;
};

}  // namespace Vellamir::Platform
