/*
 * Allocates the storage behind bitmaps and writes a bitmap to disk as a PNG. A large block is
 * aligned and marked for huge pages, while a smaller one comes from the standard allocator. Both
 * allocator functions decide by the count alone, so a block must be given back with the same count
 * it was asked for with.
 */
#include "Platform/Drawing/Bitmap.h"

#include <cstdlib>
#include <memory>
#include <new>

#include <SDL_image.h>
#include <fmt/format.h>
#include <sys/mman.h>

#include "Engine/Core/Error.h"
#include "Platform/Drawing/SdlSurface.h"

namespace Vellamir::Platform {
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

bool IsHuge(std::size_t count) {
    return count * sizeof(std::uint32_t) >= HugePage;
}

}  // namespace

std::uint32_t* PixelAllocator::allocate(std::size_t count) {
    if (!IsHuge(count)) return std::allocator<std::uint32_t>().allocate(count);
    // std::aligned_alloc wants a multiple of the alignment, so the size is rounded up: a frame of
    // 1920 by 1080 takes 8294400 bytes, which become four huge pages, or 8388608 bytes.
    const std::size_t bytes = (count * sizeof(std::uint32_t) + HugePage - 1) / HugePage * HugePage;
    void* memory = std::aligned_alloc(HugePage, bytes);
    if (!memory) throw std::bad_alloc();
    // Only advice: where huge pages are off, this fails and the memory is as any other.
    madvise(memory, bytes, MADV_HUGEPAGE);
    return static_cast<std::uint32_t*>(memory);
}

void PixelAllocator::deallocate(std::uint32_t* pixels, std::size_t count) noexcept {
    if (!IsHuge(count)) {
        std::allocator<std::uint32_t>().deallocate(pixels, count);
    } else {
        std::free(pixels);
    }
}

Bitmap::Bitmap(Engine::Vector2Int size)
    : width(size.x), height(size.y), pixels(static_cast<std::size_t>(size.x) * size.y) {}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // SDL asks for writable pixels, and only reads them.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width,
                                                                height, 32, Pitch(), SDL_PIXELFORMAT_ARGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Engine::IoError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Vellamir::Platform
