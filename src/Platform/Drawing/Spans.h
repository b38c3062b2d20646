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

/// The instructions that draw a span, each giving the same pixels: one pixel at a time, four with SSE2, or eight with
/// AVX2.
enum class SpanCode { OnePixel, Sse2, Avx2 };

/// The fastest that this processor has.
SpanCode FastestSpanCode();

/// Blends one row of a triangle into `pixels`, the first of the `count` that the whole row covers: `from` shades the
/// first of them and `to` the last, and those between take even steps from it. Only those from `begin` to `end` are
/// drawn, each as it would be if all were. The texture is sampled bilinearly and multiplied by the colour, and the
/// result blended over each pixel with premultiplied alpha. Code that the processor lacks is not used.
void DrawSpan(std::uint32_t* pixels, int count, Shade from, Shade to, const Bitmap& texture, int begin, int end,
              SpanCode code = FastestSpanCode());

}  // namespace Vellamir::Platform
