#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Math/Math.h"

namespace Vellamir::Platform {

/// Pixels as 0xAARRGGBB with premultiplied alpha, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// Transparent.
    explicit Bitmap(Engine::Vector2Int size);

    Engine::Vector2Int Size() const { return {width, height}; }
    /// The bytes in a row.
    int Pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// For an opaque bitmap. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Vellamir::Platform
