#include "Platform/Drawing/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Platform/Drawing/SdlSurface.h"

namespace Vellamir::Platform {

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
