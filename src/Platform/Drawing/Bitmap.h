#pragma once

#include <cstdint>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "Engine/Math/Math.h"

namespace Vellamir::Platform {

/// Gives a frame-sized block of pixels huge pages where the system allows, so that drawing a small rectangle, whose
/// every row lies on a page of its own, does not spend its time walking page tables.
struct PixelAllocator {
    using value_type = std::uint32_t;
    template <class Other>
    struct rebind {
        static_assert(std::is_same_v<Other, std::uint32_t>);
        using other = PixelAllocator;
    };
    PixelAllocator() = default;
    static std::uint32_t* allocate(std::size_t count);
    static void deallocate(std::uint32_t* pixels, std::size_t count) noexcept;
    bool operator==(const PixelAllocator&) const = default;
};

/// Pixels as 0xAARRGGBB with premultiplied alpha, in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, PixelAllocator> pixels;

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
