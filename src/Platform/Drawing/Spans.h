#pragma once

#include <cstdint>

#include "Platform/Drawing/Bitmap.h"

namespace Vellamir::Platform {

/// What a triangle shows at the centre of a pixel.
struct Shade {
    /// Premultiplied, as 0xAARRGGBB.
    std::uint32_t color;
    /// In texels from the centre of the top left one, 16.16 fixed point; at least a texel short of the right and
    /// bottom ones, so that the four around the place are all in the texture.
    int u, v;
};

/// Blends one row of a triangle into `pixels`, the first of the `count` that the whole row covers: `from` shades the
/// first of them and `to` the last, and those between take even steps from it. Only those from `begin` to `end` are
/// drawn, each as it would be if all were. The texture is sampled bilinearly and multiplied by the colour, and the
/// result blended over each pixel with premultiplied alpha.
void DrawSpan(std::uint32_t* pixels, int count, Shade from, Shade to, const Bitmap& texture, int begin, int end);

}  // namespace Vellamir::Platform
