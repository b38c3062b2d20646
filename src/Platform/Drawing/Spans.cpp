#include "Platform/Drawing/Spans.h"

#include <algorithm>

namespace Vellamir::Platform {
namespace {

using Pixel = std::uint32_t;

// Two channels are multiplied at once, with the gap between them as room for the product.
constexpr Pixel Even = 0x00FF00FF;
constexpr Pixel Odd = 0xFF00FF00;
constexpr Pixel White = 0xFFFFFFFF;

/// `ratio` runs from 0 to 256.
[[gnu::always_inline]] inline Pixel Mix(Pixel from, Pixel to, Pixel ratio) {
    const Pixel rest = 256 - ratio;
    return (((from & Even) * rest + (to & Even) * ratio + 0x00800080) >> 8 & Even) |
           (((from >> 8 & Even) * rest + (to >> 8 & Even) * ratio + 0x00800080) & Odd);
}

[[gnu::always_inline]] inline Pixel Over(Pixel source, Pixel target) {
    const Pixel rest = 256 - (source >> 24);
    return source + (((target & Even) * rest >> 8 & Even) | ((target >> 8 & Even) * rest & Odd));
}

[[gnu::always_inline]] inline Pixel Multiply(Pixel a, Pixel b) {
    return ((a >> 24) * ((b >> 24) + 1) >> 8 << 24) | ((a >> 16 & 0xFF) * ((b >> 16 & 0xFF) + 1) >> 8 << 16) |
           ((a >> 8 & 0xFF) * ((b >> 8 & 0xFF) + 1) & 0xFF00) | ((a & 0xFF) * ((b & 0xFF) + 1) >> 8);
}

/// The four texels around a place in 16.16 fixed point, blended.
[[gnu::always_inline]] inline Pixel Sample(const Pixel* texels, int width, int u, int v) {
    const Pixel* top = texels + (v >> 16) * width + (u >> 16);
    const Pixel* bottom = top + width;
    if (top[0] == top[1] && top[0] == bottom[0] && top[0] == bottom[1]) return top[0];
    const Pixel across = u >> 8 & 0xFF;
    return Mix(Mix(top[0], top[1], across), Mix(bottom[0], bottom[1], across), v >> 8 & 0xFF);
}

}  // namespace

void DrawSpan(Pixel* target, int count, Shade from, Shade to, const Bitmap& texture, int begin, int end) {
    const Pixel* texels = texture.pixels.data();
    const int width = texture.width;
    const bool oneColor = from.color == to.color;
    if (oneColor && from.u == to.u && from.v == to.v) {
        const Pixel color = Multiply(Sample(texels, width, from.u, from.v), from.color);
        if (color >> 24 == 0xFF) {
            std::fill(target + begin, target + end, color);
        } else if (color != 0) {
            for (int x = begin; x < end; ++x) target[x] = Over(color, target[x]);
        }
        return;
    }

    const int steps = std::max(count - 1, 1);
    const int uStep = (to.u - from.u) / steps;
    const int vStep = (to.v - from.v) / steps;
    const int ratioStep = (256 << 16) / steps;
    for (int x = begin; x < end; ++x) {
        const Pixel texel = Sample(texels, width, from.u + uStep * x, from.v + vStep * x);
        if (texel == 0) continue;
        const Pixel color = oneColor ? from.color : Mix(from.color, to.color, ratioStep * x >> 16);
        const Pixel source = color == White ? texel : Multiply(texel, color);
        target[x] = source >> 24 == 0xFF ? source : Over(source, target[x]);
    }
}

}  // namespace Vellamir::Platform
