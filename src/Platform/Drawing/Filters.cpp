/*
 * Resizes, pads, greys and silhouettes bitmaps. Resampling and blurring work along rows and write
 * columns, so a second call covers the other direction and turns the picture upright again.
 * Between the first and last loops of `MakeSilhouette` a pixel is not a colour but a plain
 * coverage from 0 to 255, which is what `Thickened` and `BlurAndTranspose` expect.
 */
#include "Platform/Drawing/Filters.h"

namespace Vellamir::Platform::Filters {
namespace {

using Engine::CeilToInt;
using Engine::FloorToInt;

constexpr std::uint32_t EveryChannel = 0x01010101;

/// Resamples the rows and writes them as columns, so that two calls do both directions.
Bitmap ResampleAndTranspose(const Bitmap& source, float from, float to, int length) {
    Bitmap result({source.height, length});
    // Source pixels for each target pixel. Halving 100 pixels to 50 gives a step and window of 2,
    // so target 0 averages pixels 0 and 1.
    const float step = (to - from) / static_cast<float>(length);
    // Never less than a pixel, which makes enlarging a linear blend.
    const float window = std::max(step, 1.0F);
    std::vector<std::uint32_t> weights;
    for (int target = 0; target < length; ++target) {
        const float start = from + step * (static_cast<float>(target) + 0.5F) - window / 2;
        const auto coveredUpTo = [&](int x) {
            // Never negative, so adding a half rounds, without the call that std::lround is.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<std::uint32_t>(Engine::Clamp01((static_cast<float>(x) - start) / window) * 256 + 0.5F);
        };
        const int first = std::max(FloorToInt(start), 0);
        const int end = std::min(CeilToInt(start + window), source.width);
        // The window lies wholly outside the source, so this line of the result stays transparent.
        if (first >= end) continue;
        weights.clear();
        // Each weight is the difference of two rounded running totals, so a window inside the
        // source always sums to 256. Three equal pixels get 85, 86 and 85; rounded one by one they
        // would sum to 255 and darken the picture.
        for (int x = first; x < end; ++x) weights.push_back(coveredUpTo(x + 1) - coveredUpTo(x));

        const std::uint32_t* weight = weights.data();
        const std::uint32_t* row = source.pixels.data() + first;
        for (int y = 0; y < source.height; ++y) {
            const std::uint32_t* pixel = row + static_cast<std::size_t>(y) * source.width;
            // Two channels share a word, 16 bits each, and start at a half for rounding. The most
            // a channel reaches is 255 * 256 + 128 = 65408, so it never carries into its
            // neighbour.
            std::uint32_t even = 0x00800080;
            std::uint32_t odd = 0x00800080;
            for (int i = 0; i < end - first; ++i) {
                even += (pixel[i] & 0x00FF00FF) * weight[i];
                odd += (pixel[i] >> 8 & 0x00FF00FF) * weight[i];
            }
            result.At(y, target) = (even >> 8 & 0x00FF00FF) | (odd & 0xFF00FF00);
        }
    }
    return result;
}

/// Of a bitmap whose pixels are coverages from 0 to 255.
Bitmap Thickened(const Bitmap& source, float radius) {
    Bitmap result = source;
    const int reach = CeilToInt(radius);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full strength within the radius, fading to nothing over one more pixel. With a
            // radius of 1.5, an offset of 2 along a row gets 0.5, a weight of 128.
            const float strength = Engine::Clamp01(radius + 1 - static_cast<float>(std::hypot(dx, dy)));
            const auto weight = static_cast<std::uint32_t>(strength * 256);
            const int count = source.width - std::abs(dx);
            if (weight == 0 || count <= 0) continue;
            for (int y = std::max(dy, 0); y < source.height + std::min(dy, 0); ++y) {
                const std::uint32_t* from = &source.pixels[(y - dy) * source.width + std::max(-dx, 0)];
                std::uint32_t* to = &result.At(std::max(dx, 0), y);
                // The maximum, not the sum, keeps overlapping copies of the shape within 255.
                for (int x = 0; x < count; ++x) to[x] = std::max(to[x], from[x] * weight >> 8);
            }
        }
    }
    return result;
}

/// A box blur along the rows of such a bitmap, which are written as columns.
Bitmap BlurAndTranspose(const Bitmap& source, int radius) {
    Bitmap result({source.height, source.width});
    for (int y = 0; y < source.height; ++y) {
        std::uint32_t sum = 0;
        // Starting at -radius fills the running sum before the first pixel is written. Beyond the
        // ends counts as zero but the divisor stays the same, so with radius 1 the row 0, 255, 0
        // becomes 85, 85, 85.
        for (int x = -radius; x < source.width; ++x) {
            if (x + radius < source.width) sum += source.At(x + radius, y);
            if (x >= 0) result.At(y, x) = sum / (2 * radius + 1);
            if (x >= radius) sum -= source.At(x - radius, y);
        }
    }
    return result;
}

}  // namespace

Bitmap Resample(const Bitmap& source, const Engine::Rect& area, Engine::Vector2Int size) {
    if (source.pixels.empty()) return Bitmap(size);
    const Bitmap turned = ResampleAndTranspose(source, area.min.x, area.max.x, size.x);
    return ResampleAndTranspose(turned, area.min.y, area.max.y, size.y);
}

Bitmap Padded(const Bitmap& source) {
    Bitmap result(source.Size() + 2);
    for (int y = 0; y < result.height; ++y) {
        // Clamping repeats the outer rows: a source of 4 rows is read as 0, 0, 1, 2, 3, 3. The
        // source must not be empty.
        const std::uint32_t* row = &source.pixels[std::clamp(y - 1, 0, source.height - 1) * source.width];
        result.At(0, y) = row[0];
        std::copy_n(row, source.width, &result.At(1, y));
        result.At(result.width - 1, y) = row[source.width - 1];
    }
    return result;
}

void Desaturate(Bitmap& bitmap, float factor) {
    const auto weight = static_cast<std::uint32_t>(factor * 256);
    for (std::uint32_t& pixel : bitmap.pixels) {
        // The weights sum to 256, so white stays 255. A weighted mean of premultiplied channels
        // cannot exceed alpha, so the result stays premultiplied.
        const std::uint32_t grey = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        const auto mixed = [&](int shift) {
            return ((pixel >> shift & 0xFF) * (256 - weight) + grey * weight) >> 8 << shift;
        };
        pixel = (pixel & 0xFF000000) | mixed(16) | mixed(8) | mixed(0);
    }
}

void MakeSilhouette(Bitmap& bitmap, float spread, float blur) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel >>= 24;
    // Neither step enlarges the bitmap, so the caller must leave room around the ink for the
    // spread and the blur.
    if (spread > 0) bitmap = Thickened(bitmap, spread);
    // Two box blurs each way come close enough to a bell curve.
    if (const int radius = Engine::RoundToInt(blur / 2); radius > 0) {
        // Each pass transposes, so the number of passes must stay even.
        for (int pass = 0; pass < 4; ++pass) bitmap = BlurAndTranspose(bitmap, radius);
    }
    // Copies the coverage into all four bytes, which is premultiplied white: 0x80 becomes
    // 0x80808080.
    for (std::uint32_t& pixel : bitmap.pixels) pixel *= EveryChannel;
}

}  // namespace Vellamir::Platform::Filters
