/*
 * Copies an SDL surface into a bitmap with premultiplied alpha, and releases the surface on
 * return.
 */
#include "Platform/Drawing/SdlSurface.h"

namespace Vellamir::Platform {

Bitmap ToBitmap(SdlSurface surface) {
    if (!surface) return {};
    Bitmap bitmap({surface->w, surface->h});
    constexpr auto Format = SDL_PIXELFORMAT_ARGB8888;
    void* pixels = bitmap.pixels.data();
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch, Format, pixels,
                      bitmap.Pitch());
    // Works in place and must follow the conversion, since SDL premultiplies only ARGB8888 pixels.
    SDL_PremultiplyAlpha(surface->w, surface->h, Format, pixels, bitmap.Pitch(), Format, pixels, bitmap.Pitch());
    return bitmap;
}

}  // namespace Vellamir::Platform
