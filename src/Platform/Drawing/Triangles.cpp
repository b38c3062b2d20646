#include "Platform/Drawing/Triangles.h"

#include <utility>

#include "Platform/Drawing/Spans.h"

namespace Vellamir::Platform {
namespace {

using Pixel = std::uint32_t;
using Vertex = Backend::Vertex;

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
