/*
 * Keeps a painter and a normalised shape for each picture, and turns them into bitmaps on request.
 * LongerSide gives the resolution to ask for; rasterising then paints, adds margins for the halo,
 * and makes a silhouette or takes out colour.
 */
#include "Platform/Drawing/Pictures.h"

#include "Platform/Drawing/Filters.h"

namespace Vellamir::Platform {

using namespace Engine;

namespace {

/// A wider halo is made at a lower resolution, since the cost grows with the square of its width.
constexpr float MaxHaloPixels = 14;

/// As a ratio of the picture's longer side.
float ReachOf(const Picture& picture) {
    return static_cast<float>(picture.spread + picture.blur) * Picture::HaloUnit;
}

Vector2Int Rounded(Vector2 size) {
    return glm::max(Vector2Int(size + 0.5F), 1);
}

}  // namespace

// The id is the count after adding, so ids start at 1 and SourceOf subtracts 1. A size of 200 by
// 100 is kept as (1, 0.5).
PictureId Pictures::Add(Vector2 size, Painter painter, Threads threads) {
    sources_.push_back({size / std::max(size.x, size.y), std::move(painter), threads});
    return static_cast<PictureId>(sources_.size());
}

float Pictures::LongerSide(const Picture& picture, Vector2 shownSize) const {
    const float margins = 2 * ReachOf(picture);
    // The shown size includes the margins. With shape (1, 0.5), reach 0.1 and 240 by 140 shown,
    // both scales are 200, and the result is 200 * 1.2 = 240.
    const Vector2 scale = shownSize / (SourceOf(picture.id).shape + margins);
    return std::max(scale.x, scale.y) * (1 + margins);
}

Bitmap Pictures::Rasterise(const Picture& picture, int longerSide) {
    ++rasterisedCount_;
    return SourceOf(picture.id).Rasterise(picture, longerSide);
}

std::future<Bitmap> Pictures::RasteriseInBackground(const Picture& picture, int longerSide) const {
    const Source& source = SourceOf(picture.id);
    if (source.threads != Threads::Any) return {};
    // std::async copies the source, so the thread does not depend on sources_, which may
    // reallocate when a picture is added.
    return std::async(std::launch::async, &Source::Rasterise, source, picture, longerSide);
}

Bitmap Pictures::Source::Rasterise(const Picture& picture, int longerSide) const {
    const float reach = ReachOf(picture);
    float scale = static_cast<float>(longerSide) / (1 + 2 * reach);
    // At reach 0.1 the scale stops at 140, so the bitmap may come out smaller than asked.
    if (reach > 0) scale = std::min(scale, MaxHaloPixels / reach);

    Bitmap bitmap = painter(Rounded(shape * scale));
    if (bitmap.pixels.empty()) return Bitmap({1, 1});
    if (reach > 0) {
        const Vector2 size = bitmap.Size();
        // Uses the size really painted, axis by axis: 140 by 70 with shape (1, 0.5) and reach 0.1
        // gives 14 pixels of margin both ways.
        const Rect area = Rect{{}, size}.Grown(size * reach / shape);
        bitmap = Filters::Resample(bitmap, area, Rounded(area.Size()));
    }
    if (picture.silhouette) {
        const float unit = scale * Picture::HaloUnit;
        Filters::MakeSilhouette(bitmap, unit * picture.spread, unit * picture.blur);
    } else if (picture.grey > 0) {
        Filters::Desaturate(bitmap, static_cast<float>(picture.grey) / Picture::FullyGrey);
    }
    return bitmap;
}

}  // namespace Vellamir::Platform
