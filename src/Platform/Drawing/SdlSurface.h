#pragma once

#include <memory>

#include <SDL.h>

#include "Platform/Drawing/Bitmap.h"

namespace Vellamir::Platform {

/// Owns an SDL object that `Free` releases.
template <class T, void (*Free)(T*)>
struct SdlDeleter {
    void operator()(T* object) const { Free(object); }
};
template <class T, void (*Free)(T*)>
using SdlPointer = std::unique_ptr<T, SdlDeleter<T, Free>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// From a 32-bit surface with straight alpha. No surface gives an empty bitmap.
Bitmap ToBitmap(SdlSurface surface);

}  // namespace Vellamir::Platform
