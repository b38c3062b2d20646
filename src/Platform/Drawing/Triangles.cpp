#include "Platform/Drawing/Triangles.h"

#include <cstdlib>
#include <utility>

#include "Platform/Drawing/Spans.h"

namespace Vellamir::Platform {
namespace {

using Pixel = std::uint32_t;
using Vertex = Backend::Vertex;

// Four lanes, each worked on as the same operation on one float or int would be, and so with the same result.
using Floats = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));

Floats Splat(float value) {
    return Floats{} + value;
}

/// As std::min in each lane.
Floats Min(Floats a, Floats b) {
    return b < a ? b : a;
}

/// As Engine::Clamp01 in each lane.
Floats Clamp01(Floats value) {
    return value > 0 ? Min(value, Splat(1)) : Splat(0);
}

/// Interpolates over a triangle: the colour's channels, blue to alpha as they lie in a pixel, are mixed together in
/// the lanes of one register, and the place in the texture in another.
class Shader {
public:
    Shader(const Vertex& a, const Vertex& b, const Vertex& c, float doubleArea, Engine::Vector2Int textureSize)
        : origin_(a.x, a.y),
          toB_(b.x - a.x, b.y - a.y),
          toC_(c.x - a.x, c.y - a.y),
          inverseArea_(1 / doubleArea),
          colorAtA_(ColorOf(a)),
          colorAlongB_(ColorOf(b) - colorAtA_),
          colorAlongC_(ColorOf(c) - colorAtA_),
          placeAtA_(PlaceOf(a)),
          placeAlongB_(PlaceOf(b) - placeAtA_),
          placeAlongC_(PlaceOf(c) - placeAtA_),
          textureSize_{static_cast<float>(textureSize.x), static_cast<float>(textureSize.y)},
          lastPlace_{((textureSize.x - 1) << 16) - 1, ((textureSize.y - 1) << 16) - 1} {}

    /// At the centres of two pixels of a row.
    std::pair<Shade, Shade> At(int firstColumn, int lastColumn, int row) const {
        const float y = static_cast<float>(row) + 0.5F - origin_.y;
        const Floats x = Floats{static_cast<float>(firstColumn), static_cast<float>(lastColumn)} + 0.5F - origin_.x;
        // Clamped, since in a sliver rounding can put the point well outside.
        const Floats towardsB = Clamp01((x * toC_.y - y * toC_.x) * inverseArea_);
        const Floats towardsC = Min(Clamp01((y * toB_.x - x * toB_.y) * inverseArea_), 1 - towardsB);
        return {Mixed(towardsB[0], towardsC[0]), Mixed(towardsB[1], towardsC[1])};
    }

private:
    static Floats ColorOf(const Vertex& vertex) {
        return Floats{static_cast<float>(vertex.b), static_cast<float>(vertex.g), static_cast<float>(vertex.r),
                      static_cast<float>(vertex.a)};
    }
    static Floats PlaceOf(const Vertex& vertex) { return Floats{vertex.u, vertex.v}; }

    Shade Mixed(float towardsB, float towardsC) const {
        const Floats color = colorAtA_ + colorAlongB_ * towardsB + colorAlongC_ * towardsC;
        // Never negative, so adding a half rounds: std::lround, a call for every pixel, makes a fill a third slower.
        // Each channel is held to alpha; rounding keeps their order, so holding it before rounding gives the same.
        const Floats rounded = color + 0.5F;
        const Ints channels = __builtin_convertvector(Min(rounded, Splat(rounded[3])), Ints);

        const Floats place = placeAtA_ + placeAlongB_ * towardsB + placeAlongC_ * towardsC;
        const Ints texel = __builtin_convertvector((place * textureSize_ - 0.5F) * 65536.0F, Ints);
        const Ints clamped = texel < 0 ? Ints{} : lastPlace_ < texel ? lastPlace_ : texel;
        const auto channel = [&](int index) { return static_cast<Pixel>(channels[index]); };
        return {channel(3) << 24 | channel(2) << 16 | channel(1) << 8 | channel(0), clamped[0], clamped[1]};
    }

    // What every point needs, found once for the triangle.
    Engine::Vector2 origin_;
    Engine::Vector2 toB_;
    Engine::Vector2 toC_;
    float inverseArea_;
    Floats colorAtA_;
    Floats colorAlongB_;
    Floats colorAlongC_;
    Floats placeAtA_;
    Floats placeAlongB_;
    Floats placeAlongC_;
    Floats textureSize_;
    /// The greatest place for the top left of four texels, 16.16 fixed point.
    Ints lastPlace_;
};

/// The first pixel whose centre is not before `position`, within 0..`limit`.
int FirstPixelFrom(float position, int limit) {
    if (!(position > 0.5F)) return 0;
    return position < static_cast<float>(limit) ? static_cast<int>(std::ceil(position - 0.5F)) : limit;
}

float EdgeAt(const Vertex& top, const Vertex& bottom, float y) {
    return top.x + (bottom.x - top.x) * ((y - top.y) / (bottom.y - top.y));
}

/// Asks for the texels of a span before they are read, one cache line at a time along it. Those of a picture that
/// has been drawn a frame ago are seldom still in the cache, and waiting for them, row after row, was
/// the largest part of drawing a small change.
void Prefetch(const Bitmap& texture, Shade from, Shade to) {
    constexpr int TexelsPerLine = 64 / sizeof(Pixel);
    // Each place has a texel to its right and below it.
    if (texture.width < 2 || texture.height < 2) return;
    const int length = std::max(std::abs(to.u - from.u), std::abs(to.v - from.v)) >> 16;
    const int lines = length / TexelsPerLine + 1;
    // Never past `to`, so always inside the texture.
    const int stepU = (to.u - from.u) / lines;
    const int stepV = (to.v - from.v) / lines;
    for (int line = 0, u = from.u, v = from.v; line <= lines; ++line, u += stepU, v += stepV) {
        const Pixel* texel = &texture.pixels[static_cast<std::size_t>(v >> 16) * texture.width + (u >> 16)];
        __builtin_prefetch(texel);
        __builtin_prefetch(texel + texture.width);
    }
}

/// How many rows ahead of the one drawn the texels are asked for.
constexpr int RowsAhead = 2;

}  // namespace

void DrawTriangle(Bitmap& target, PixelRect clip, const Bitmap& texture, const Vertex& a, const Vertex& b,
                  const Vertex& c) {
    const float doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!std::isnormal(doubleArea)) return;
    const Shader shader(a, b, c, doubleArea, texture.Size());

    const Vertex* top = &a;
    const Vertex* middle = &b;
    const Vertex* bottom = &c;
    if (top->y > middle->y) std::swap(top, middle);
    if (middle->y > bottom->y) std::swap(middle, bottom);
    if (top->y > middle->y) std::swap(top, middle);

    clip = clip.Within(target.Size());
    const int endRow = FirstPixelFrom(bottom->y, clip.end.y);
    for (int row = std::max(FirstPixelFrom(top->y, target.height), clip.min.y); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        const float bentSide = y < middle->y ? EdgeAt(*top, *middle, y) : EdgeAt(*middle, *bottom, y);
        int first = FirstPixelFrom(EdgeAt(*top, *bottom, y), target.width);
        int end = FirstPixelFrom(bentSide, target.width);
        if (first > end) std::swap(first, end);
        // The ends of the whole span set its shading, wherever the clip cuts it.
        const int begin = std::max(first, clip.min.x);
        const int stop = std::min(end, clip.end.x);
        if (begin >= stop) continue;
        const auto [from, to] = shader.At(first, end - 1, row);
        if (const bool textured = from.u != to.u || from.v != to.v; textured && row + RowsAhead < endRow) {
            const auto [aheadFrom, aheadTo] = shader.At(first, end - 1, row + RowsAhead);
            Prefetch(texture, aheadFrom, aheadTo);
        }
        DrawSpan(&target.At(first, row), end - first, from, to, texture, begin - first, stop - first);
    }
}

}  // namespace Vellamir::Platform
