#include <algorithm>
#include <array>
#include <random>

#include <gtest/gtest.h>

#include "Platform/Drawing/Spans.h"
#include "Platform/Drawing/Triangles.h"

namespace Vellamir::Platform {
namespace {

using Pixel = std::uint32_t;
using Vertex = Backend::Vertex;

// The formulas every pixel follows, written out a channel at a time.

int ChannelOf(Pixel pixel, int channel) {
    return static_cast<int>(pixel >> (8 * channel) & 0xFF);
}

template <class Formula>
Pixel EachChannel(Formula formula) {
    Pixel result = 0;
    for (int channel = 0; channel < 4; ++channel) result |= static_cast<Pixel>(formula(channel)) << (8 * channel);
    return result;
}

Pixel Mix(Pixel from, Pixel to, int ratio) {
    return EachChannel(
        [&](int c) { return (ChannelOf(from, c) * (256 - ratio) + ChannelOf(to, c) * ratio + 128) >> 8; });
}

Pixel Multiply(Pixel a, Pixel b) {
    return EachChannel([&](int c) { return (ChannelOf(a, c) * (ChannelOf(b, c) + 1)) >> 8; });
}

Pixel Over(Pixel source, Pixel target) {
    const int rest = 256 - ChannelOf(source, 3);
    return EachChannel([&](int c) { return ChannelOf(source, c) + ((ChannelOf(target, c) * rest) >> 8); });
}

/// The four texels around a place in 16.16 fixed point: across, then down.
Pixel Sample(const Bitmap& texture, int u, int v) {
    const int x = u >> 16;
    const int y = v >> 16;
    const int across = u >> 8 & 0xFF;
    return Mix(Mix(texture.At(x, y), texture.At(x + 1, y), across),
               Mix(texture.At(x, y + 1), texture.At(x + 1, y + 1), across), v >> 8 & 0xFF);
}

/// Pixel `x` of a span of `count`, the place and the share of the last colour stepping evenly from the first pixel.
Pixel SpanPixel(Pixel target, int x, int count, Shade from, Shade to, const Bitmap& texture) {
    const int steps = std::max(count - 1, 1);
    const int u = from.u + (to.u - from.u) / steps * x;
    const int v = from.v + (to.v - from.v) / steps * x;
    const int ratio = (256 << 16) / steps * x >> 16;
    return Over(Multiply(Sample(texture, u, v), Mix(from.color, to.color, ratio)), target);
}

/// How a triangle is shaded at the centre of a pixel, mixing what its corners hold by where the point lies.
Shade ShadeAt(const Vertex& a, const Vertex& b, const Vertex& c, int column, int row, Engine::Vector2Int textureSize) {
    const float doubleArea = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const float x = static_cast<float>(column) + 0.5F - a.x;
    const float y = static_cast<float>(row) + 0.5F - a.y;
    const float towardsB = Engine::Clamp01((x * (c.y - a.y) - y * (c.x - a.x)) * (1 / doubleArea));
    const float towardsC =
        std::min(Engine::Clamp01((y * (b.x - a.x) - x * (b.y - a.y)) * (1 / doubleArea)), 1 - towardsB);
    const auto mix = [&](float atA, float atB, float atC) {
        return atA + (atB - atA) * towardsB + (atC - atA) * towardsC;
    };
    const auto alpha = static_cast<Pixel>(mix(a.a, b.a, c.a) + 0.5F);
    const auto channel = [&](std::uint8_t Vertex::* value) {
        return std::min(static_cast<Pixel>(mix(a.*value, b.*value, c.*value) + 0.5F), alpha);
    };
    const auto texel = [](float ratio, int size) {
        return std::clamp(static_cast<int>((ratio * static_cast<float>(size) - 0.5F) * 65536), 0,
                          ((size - 1) << 16) - 1);
    };
    return {alpha << 24 | channel(&Vertex::r) << 16 | channel(&Vertex::g) << 8 | channel(&Vertex::b),
            texel(mix(a.u, b.u, c.u), textureSize.x), texel(mix(a.v, b.v, c.v), textureSize.y)};
}

/// The first pixel whose centre is not before `position`, within 0..`limit`.
int FirstPixelFrom(float position, int limit) {
    if (!(position > 0.5F)) return 0;
    return position < static_cast<float>(limit) ? static_cast<int>(std::ceil(position - 0.5F)) : limit;
}

/// Row by row, the pixels whose centres lie between the triangle's edges, each span shaded from its two ends
/// however much of it the clip leaves.
void DrawSlowly(Bitmap& target, PixelRect clip, const Bitmap& texture, const Vertex& a, const Vertex& b,
                const Vertex& c) {
    if (!std::isnormal((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) return;
    std::array<const Vertex*, 3> corners{&a, &b, &c};
    std::ranges::stable_sort(corners, {}, &Vertex::y);
    const auto [top, middle, bottom] = corners;
    const auto edgeAt = [](const Vertex* from, const Vertex* to, float y) {
        return from->x + (to->x - from->x) * ((y - from->y) / (to->y - from->y));
    };

    clip = clip.Within(target.Size());
    const int firstRow = std::max(FirstPixelFrom(top->y, target.height), clip.min.y);
    for (int row = firstRow; row < FirstPixelFrom(bottom->y, clip.end.y); ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        const float bent = y < middle->y ? edgeAt(top, middle, y) : edgeAt(middle, bottom, y);
        const auto [first, end] =
            std::minmax(FirstPixelFrom(edgeAt(top, bottom, y), target.width), FirstPixelFrom(bent, target.width));
        if (end <= first) continue;
        const Shade from = ShadeAt(a, b, c, first, row, texture.Size());
        const Shade to = ShadeAt(a, b, c, end - 1, row, texture.Size());
        for (int x = std::max(first, clip.min.x); x < std::min(end, clip.end.x); ++x) {
            Pixel& pixel = target.At(x, row);
            pixel = SpanPixel(pixel, x - first, end - first, from, to, texture);
        }
    }
}

/// Seeded, for the same cases every run.
struct Random : std::mt19937 {
    using std::mt19937::mt19937;

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(*this); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(*this); }
    bool OneIn(int chances) { return Between(1, chances) == 1; }
    Pixel Word() { return static_cast<Pixel>((*this)()); }
    Pixel Byte() { return Word() & 0xFF; }

    Pixel Premultiplied(Pixel alpha) {
        return alpha << 24 | (Byte() * alpha / 255) << 16 | (Byte() * alpha / 255) << 8 | (Byte() * alpha / 255);
    }
    /// Transparent, opaque, or between, as often each.
    Pixel Premultiplied() {
        const int kind = Between(0, 2);
        return Premultiplied(kind == 0 ? 0 : kind == 1 ? 255 : Byte());
    }
};

/// Premultiplied texels with a transparent margin at the left, an opaque block of one colour and one translucent,
/// and noise elsewhere.
Bitmap Texture(Random& random, Engine::Vector2Int size) {
    Bitmap texture(size);
    const Pixel opaque = random.Premultiplied(255);
    const Pixel translucent = random.Premultiplied(90);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool block = y >= size.y / 2 && x >= size.x / 2;
            texture.At(x, y) = x < size.x / 4       ? 0
                               : block && x % 8 < 4 ? opaque
                               : block              ? translucent
                                                    : random.Premultiplied();
        }
    }
    return texture;
}

/// Anything at all, since a blend over a pixel must not depend on it being premultiplied.
Bitmap Content(Random& random, Engine::Vector2Int size) {
    Bitmap target(size);
    for (Pixel& pixel : target.pixels) pixel = random.Word();
    return target;
}

/// Colours along a span or across a triangle, of the kinds that are drawn in different ways.
std::array<Pixel, 3> Colors(Random& random) {
    const Pixel one = random.Premultiplied(random.OneIn(2) ? 255 : random.Byte());
    switch (random.Between(0, 4)) {
        case 0: return {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
        case 1: return {one, one, one};
        case 2: return {0, 0, 0};
        case 3: return {0xFFFFFFFF, one, 0xFFFFFFFF};
        default: return {one, random.Premultiplied(), random.Premultiplied()};
    }
}

/// Each kind of code that this processor runs, on the same spans.
TEST(TrianglesTest, EverySpanFollowsTheFormulasPixelByPixel) {
    Random random(11);
    const Engine::Vector2Int sizes[] = {{2, 2}, {61, 37}, {300, 9}};
    for (const Engine::Vector2Int size : sizes) {
        const Bitmap texture = Texture(random, size);
        for (int round = 0; round < 3000; ++round) {
            // The last place from which the four texels around it are all in the texture.
            const auto lastPlace = [](int texels) { return ((texels - 1) << 16) - 1; };
            const auto place = [&](int texels) { return random.Between(0, lastPlace(texels)); };
            const auto [first, last, ignored] = Colors(random);
            Shade from{first, place(size.x), place(size.y)};
            Shade to{last, place(size.x), place(size.y)};
            // Shading that stays the same along the span, down it or across it; or along the last row of texels
            // to its end, where nothing past the texture may be read.
            const int still = random.Between(0, 6);
            if (still == 0 || still == 1) to.u = from.u;
            if (still == 0 || still == 2) to.v = from.v;
            if (still == 3) {
                from.v = to.v = lastPlace(size.y);
                to.u = lastPlace(size.x);
            }

            const int count = random.OneIn(4) ? random.Between(1, 10) : random.Between(1, 400);
            // Level and drawn smaller than the texture, by up to half, either way along.
            if (still == 4) {
                to.v = from.v;
                const int along = random.Between(65536, 2 * 65536) * std::max(count - 1, 1);
                to.u = std::clamp(from.u + (random.OneIn(2) ? along : -along), 0, lastPlace(size.x));
            }
            int begin = random.OneIn(3) ? 0 : random.Between(0, count);
            int end = random.OneIn(3) ? count : random.Between(0, count);
            if (begin > end) std::swap(begin, end);
            // A margin on each side, to show that nothing is drawn outside the span.
            constexpr int Margin = 9;
            std::vector<Pixel> before(count + 2 * Margin);
            for (Pixel& pixel : before) pixel = random.Word();
            std::vector<Pixel> expected = before;
            for (int x = begin; x < end; ++x) {
                Pixel& pixel = expected[Margin + x];
                pixel = SpanPixel(pixel, x, count, from, to, texture);
            }

            for (auto code = SpanCode::OnePixel; code <= FastestSpanCode();
                 code = static_cast<SpanCode>(static_cast<int>(code) + 1)) {
                std::vector<Pixel> drawn = before;
                DrawSpan(drawn.data() + Margin, count, from, to, texture, begin, end, code);
                ASSERT_EQ(drawn, expected)
                    << "code " << static_cast<int>(code) << ", texture " << size.x << " x " << size.y << ", round "
                    << round << ": " << count << " pixels, " << begin << " to " << end;
            }
        }
    }
}

Vertex Corner(float x, float y, Pixel color, float u, float v) {
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    return {x, y, channel(16), channel(8), channel(0), channel(24), u, v};
}

PixelRect Rect(int left, int top, int right, int bottom) {
    return {{left, top}, {right, bottom}};
}

/// Drawn within `clip`, a triangle changes the pixels there as the formulas do for it drawn whole, and no others.
void ExpectDrawnAsSlowlyWhole(Random& random, const Bitmap& texture, const std::array<Vertex, 3>& corners,
                              PixelRect clip) {
    const Bitmap before = Content(random, {160, 120});
    Bitmap whole = before;
    DrawSlowly(whole, Rect(0, 0, whole.width, whole.height), texture, corners[0], corners[1], corners[2]);
    Bitmap drawn = before;
    DrawTriangle(drawn, clip, texture, corners[0], corners[1], corners[2]);

    const PixelRect inside = clip.Within(before.Size());
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const bool in = x >= inside.min.x && x < inside.end.x && y >= inside.min.y && y < inside.end.y;
            ASSERT_EQ(drawn.At(x, y), (in ? whole : before).At(x, y)) << "at " << x << ", " << y;
        }
    }
}

struct TriangleCase {
    const char* name;
    std::array<Vertex, 3> corners;
};

TEST(TrianglesTest, TrianglesFollowTheFormulasWhereverTheClipCutsThem) {
    Random random(5);
    const Bitmap texture = Texture(random, {64, 48});
    constexpr Pixel White = 0xFFFFFFFF;
    constexpr Pixel Tinted = 0xFFC8AA5A;
    constexpr Pixel Translucent = 0xA0967840;
    // A texel to a pixel, between pixels, as a picture from an atlas is drawn.
    const auto quarter = [](Pixel color) {
        return std::array{Corner(10.37F, 8.61F, color, 0, 0), Corner(74.37F, 8.61F, color, 1, 0),
                          Corner(74.37F, 56.61F, color, 1, 1)};
    };
    const TriangleCase cases[] = {
        {"one texel a pixel, white", quarter(White)},
        {"one texel a pixel, tinted", quarter(Tinted)},
        {"one texel a pixel, translucent", quarter(Translucent)},
        {"colours across the triangle",
         {Corner(3.2F, 100.9F, White, 0, 1), Corner(150.5F, 4.1F, 0x80402010, 1, 0),
          Corner(140, 110, 0xFF00FF00, 1, 1)}},
        {"turned and magnified",
         {Corner(80, 2, White, 0.3F, 0.3F), Corner(150, 60, Tinted, 0.5F, 0.32F), Corner(20, 90, White, 0.28F, 0.6F)}},
        {"sheared and shrunk",
         {Corner(5, 5, Translucent, 0, 0), Corner(60, 5, Translucent, 1, 0), Corner(155, 115, Translucent, 1, 1)}},
        {"a texture that stays the same",
         {Corner(5, 5, Tinted, 0.7F, 0.8F), Corner(140, 20, Tinted, 0.7F, 0.8F), Corner(50, 110, Tinted, 0.7F, 0.8F)}},
        {"one colour over a texture that stays the same",
         {Corner(5, 5, Translucent, 0.9F, 0.9F), Corner(140, 20, Translucent, 0.9F, 0.9F),
          Corner(50, 110, Translucent, 0.9F, 0.9F)}},
        {"far larger than the target",
         {Corner(-900, -400, White, 0, 0), Corner(1200, -300, 0x40404040, 1, 0), Corner(100, 2000, White, 0, 1)}},
        {"smaller than a pixel",
         {Corner(40.4F, 40.4F, White, 0, 0), Corner(41.3F, 40.6F, White, 1, 0), Corner(40.5F, 41.4F, White, 0, 1)}},
        {"channels above alpha, which are held to it",
         {Corner(10, 10, 0x80FF4020, 0, 0), Corner(150, 30, 0x30FFFFFF, 1, 0.2F), Corner(60, 115, White, 0.4F, 1)}},
        {"a sliver", {Corner(2, 3, Tinted, 0, 0), Corner(158, 3.7F, Tinted, 1, 0.01F), Corner(3, 4, White, 0, 1)}},
    };
    const PixelRect clips[] = {Rect(0, 0, 160, 120), Rect(33, 20, 71, 90), Rect(50, 0, 51, 120), Rect(-20, 60, 400, 61),
                               Rect(100, -10, 200, 300)};
    for (const auto& [name, corners] : cases) {
        for (const PixelRect& clip : clips) {
            SCOPED_TRACE(testing::Message() << name << ", clip from " << clip.min.x << ", " << clip.min.y);
            ASSERT_NO_FATAL_FAILURE(ExpectDrawnAsSlowlyWhole(random, texture, corners, clip));
        }
    }

    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const auto colors = Colors(random);
        const bool still = random.OneIn(6);
        const float u = random.Between(0.0F, 1.0F);
        const float v = random.Between(0.0F, 1.0F);
        std::array<Vertex, 3> corners{};
        for (int corner = 0; corner < 3; ++corner) {
            corners[corner] = Corner(random.Between(-40.0F, 200.0F), random.Between(-40.0F, 160.0F), colors[corner],
                                     still ? u : random.Between(0.0F, 1.0F), still ? v : random.Between(0.0F, 1.0F));
        }
        const int left = random.Between(-10, 150);
        const int top = random.Between(-10, 110);
        const PixelRect clip = Rect(left, top, left + random.Between(1, 120), top + random.Between(1, 120));
        ASSERT_NO_FATAL_FAILURE(ExpectDrawnAsSlowlyWhole(random, texture, corners, clip));
    }
}

}  // namespace
}  // namespace Vellamir::Platform
