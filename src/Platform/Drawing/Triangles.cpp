#include "Platform/Drawing/Triangles.h"

#include <utility>

namespace Vellamir::Platform {
namespace {

using Pixel = std::uint32_t;
using Vertex = Backend::Vertex;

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

/// What a triangle shows at one point.
struct Shade {
    Pixel color;
    /// In texels, 16.16 fixed point.
    int u, v;
};

/// The span of `count` pixels from `target` runs from `from` to `to`, and only those from `begin` to `end` are drawn.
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

/// Interpolates over a triangle.
class Shader {
public:
    Shader(const Vertex& a, const Vertex& b, const Vertex& c, float doubleArea, const Bitmap& texture)
        : a_(a), b_(b), c_(c), inverseArea_(1 / doubleArea), texture_(texture) {}

    /// At the centre of a pixel.
    Shade At(int column, int row) const {
        const float x = static_cast<float>(column) + 0.5F - a_.x;
        const float y = static_cast<float>(row) + 0.5F - a_.y;
        // Clamped, since in a sliver rounding can put the point well outside.
        const float towardsB = Engine::Clamp01((x * (c_.y - a_.y) - y * (c_.x - a_.x)) * inverseArea_);
        const float towardsC =
            std::min(Engine::Clamp01((y * (b_.x - a_.x) - x * (b_.y - a_.y)) * inverseArea_), 1 - towardsB);

        const auto mix = [&](float a, float b, float c) { return a + (b - a) * towardsB + (c - a) * towardsC; };
        // Never negative, so adding a half rounds: std::lround, a call for every pixel, makes a fill a third slower.
        const auto round = [](float value) {
            return static_cast<Pixel>(value + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
        };
        const auto alpha = round(mix(a_.a, b_.a, c_.a));
        const auto channel = [&](std::uint8_t Vertex::* value) {
            return std::min(round(mix(a_.*value, b_.*value, c_.*value)), alpha);
        };
        const auto texel = [](float ratio, int size) {
            const auto place = static_cast<int>((ratio * static_cast<float>(size) - 0.5F) * 65536);
            return std::clamp(place, 0, ((size - 1) << 16) - 1);
        };
        return {alpha << 24 | channel(&Vertex::r) << 16 | channel(&Vertex::g) << 8 | channel(&Vertex::b),
                texel(mix(a_.u, b_.u, c_.u), texture_.width), texel(mix(a_.v, b_.v, c_.v), texture_.height)};
    }

private:
    const Vertex& a_;
    const Vertex& b_;
    const Vertex& c_;
    float inverseArea_;
    const Bitmap& texture_;
};

/// The first pixel whose centre is not before `position`, within 0..`limit`.
int FirstPixelFrom(float position, int limit) {
    if (!(position > 0.5F)) return 0;
    return position < static_cast<float>(limit) ? static_cast<int>(std::ceil(position - 0.5F)) : limit;
}

float EdgeAt(const Vertex& top, const Vertex& bottom, float y) {
    return top.x + (bottom.x - top.x) * ((y - top.y) / (bottom.y - top.y));
}

}  // namespace

void DrawTriangle(Bitmap& target, PixelRect clip, const Bitmap& texture, const Vertex& a, const Vertex& b,
                  const Vertex& c) {
    const float doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!std::isnormal(doubleArea)) return;
    const Shader shader(a, b, c, doubleArea, texture);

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
        DrawSpan(&target.At(first, row), end - first, shader.At(first, row), shader.At(end - 1, row), texture,
                 begin - first, stop - first);
    }
}

}  // namespace Vellamir::Platform
