/*
 * Checks how a Region gathers changed rectangles, clips them to a frame and finds them by
 * comparing two draw lists. Added rectangles are joined or kept apart, and ThatDiffers fills a
 * region from the old and new places of what changed. SplitAt then divides those changes between
 * the first runs of a list and the rest, with Within reading either part. The last test draws
 * triangles whole and in tiles, since partial redrawing relies on both giving the same pixels.
 */
#include <random>

#include <gmock/gmock.h>

#include "Engine/Graphics/DrawList.h"
#include "Platform/Drawing/Region.h"
#include "Platform/Drawing/Triangles.h"

namespace Vellamir::Platform {
namespace {

using Engine::Vector2Int;
using testing::UnorderedElementsAreArray;

// The right and bottom edges are exclusive, so rectangles that merely touch share no pixel.
PixelRect Rect(int left, int top, int right, int bottom) {
    return {{left, top}, {right, bottom}};
}

struct Adding {
    const char* name;
    std::vector<PixelRect> added;
    std::vector<PixelRect> kept;
};

TEST(RegionTest, RectanglesThatOverlapAreJoinedAndTheRestKeptApart) {
    // In the case that reaches a third, the last rectangle overlaps only the first. Their join, 0,
    // 0 to 14, 20, then overlaps the second, so joining must go on until nothing overlaps. The
    // empty ones have no width or a negative height and leave no trace.
    const Adding cases[] = {
        {"apart", {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)}, {Rect(0, 0, 10, 10), Rect(20, 0, 30, 10)}},
        {"touching edges stay apart",
         {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)},
         {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10)}},
        {"overlapping", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15)}, {Rect(0, 0, 15, 15)}},
        {"a join that reaches a third",
         {Rect(0, 0, 10, 20), Rect(12, 15, 20, 20), Rect(5, 0, 14, 5)},
         {Rect(0, 0, 20, 20)}},
        {"empty ones", {Rect(5, 5, 5, 10), Rect(5, 5, 10, 4)}, {}},
    };
    for (const auto& [name, added, kept] : cases) {
        SCOPED_TRACE(name);
        Region region = Region::Nothing();
        for (const PixelRect& rect : added) region.Add(rect);
        EXPECT_THAT(region.Rects(), UnorderedElementsAreArray(kept));
    }
}

TEST(RegionTest, PastTheMostRectanglesTheClosestTwoAreJoined) {
    Region region = Region::Nothing();
    for (int index = 0; index < static_cast<int>(Region::MostRects); ++index) {
        region.Add(Rect(index * 100, 0, index * 100 + 10, 10));
    }
    // It lies 2 pixels from the first rectangle and 80 from the second, so joining it to the first
    // adds the least.
    region.Add(Rect(12, 0, 20, 10));
    ASSERT_EQ(region.Rects().size(), Region::MostRects);
    EXPECT_THAT(region.Rects(), testing::Contains(Rect(0, 0, 20, 10)));
}

TEST(RegionTest, WithinAFrameItIsClippedAndByDefaultTheWholeFrame) {
    // A default Region means everything, unlike Region::Nothing, which starts empty.
    EXPECT_THAT(Region().Within({40, 30}), testing::ElementsAre(Rect(0, 0, 40, 30)));
    Region region = Region::Nothing();
    // Clipping to 40 by 30 cuts this one to 0, 20, 10, 30 and drops the next, which starts at 50.
    region.Add(Rect(-5, 20, 10, 50));
    region.Add(Rect(50, 0, 60, 10));
    EXPECT_THAT(region.Within({40, 30}), testing::ElementsAre(Rect(0, 20, 10, 30)));
}

TEST(RegionTest, OnlyWhatMovedDiffersOrAllWhenTheSizeChanged) {
    Engine::DrawList before;
    before.pixelSize = {200, 100};
    before.mesh.AddQuad(Engine::CornersOf(Engine::Rect::FromSize({0, 0}, {200, 100})), Engine::Color::White());
    before.mesh.Use({}, {1, 1});
    before.mesh.AddQuad(Engine::CornersOf(Engine::Rect::FromSize({10.5F, 20}, {5, 5})), Engine::Color::White());
    Engine::DrawList after = before;
    // The last four vertices are the small square; the background stays identical and must not
    // count, though it covers the frame.
    for (Engine::Vertex& vertex : after.mesh.Vertices().last(4)) vertex.position.x += 100;

    // The square spans 10.5 to 15.5, which rounds outwards to pixels 10 to 16. Both the place it
    // left and the one it reached need redrawing.
    EXPECT_THAT(Region::ThatDiffers(before, after).Rects(),
                UnorderedElementsAreArray({Rect(10, 20, 16, 25), Rect(110, 20, 116, 25)}));
    EXPECT_TRUE(Region::ThatDiffers(before, before).Rects().empty());
    // With another frame size the lists cannot be compared place by place, so the whole new frame
    // counts as changed.
    after.pixelSize = {201, 100};
    EXPECT_THAT(Region::ThatDiffers(before, after).Within(after.pixelSize), testing::ElementsAre(Rect(0, 0, 201, 100)));
}

/// Five small squares, one run each, the third moved, gone or with another before it.
TEST(RegionTest, TheFirstRunsOfOneListAreFoundInTheOtherWithWhatChangedAmongThem) {
    const auto list = [](std::vector<float> lefts) {
        Engine::DrawList drawn;
        drawn.pixelSize = {400, 100};
        for (const float left : lefts) {
            // A size that differs from square to square keeps each in a run of its own.
            drawn.mesh.Use({}, {left, 1});
            drawn.mesh.AddQuad(Engine::CornersOf(Engine::Rect::FromSize({left, 10}, {10, 10})), Engine::Color::White());
        }
        return drawn;
    };
    const Engine::DrawList before = list({0, 50, 100, 150, 200});
    struct Case {
        const char* name;
        Engine::DrawList after;
        std::size_t runsAfter;
        std::vector<PixelRect> changedAmong;
    };
    // `runsAfter` says how many runs of the new list match the first four of the old, at 0, 50,
    // 100 and 150: one fewer when the third is gone, one more when another is put among them.
    // Moved from 100 to 105, a square's two places overlap and join into 100 to 115. In the last
    // case only the fifth run changes, so nothing differs among the first four.
    const Case cases[] = {
        {"moved", list({0, 50, 105, 150, 200}), 4, {Rect(100, 10, 115, 20)}},
        {"gone", list({0, 50, 150, 200}), 3, {Rect(100, 10, 110, 20)}},
        {"one more", list({0, 50, 300, 100, 150, 200}), 5, {Rect(300, 10, 310, 20)}},
        {"only above them", list({0, 50, 100, 150, 205}), 4, {}},
    };
    for (const auto& [name, after, runsAfter, changedAmong] : cases) {
        SCOPED_TRACE(name);
        const Region region = Region::ThatDiffers(before, after);
        // The 4 counts runs of `before`, while `split->runs` counts those of `after`.
        const auto split = region.SplitAt(4);
        ASSERT_TRUE(split.has_value());
        EXPECT_EQ(split->runs, runsAfter);
        EXPECT_THAT(region.Within(after.pixelSize, split->step, true), UnorderedElementsAreArray(changedAmong));
        // Together, the two parts are the whole region.
        std::vector<PixelRect> both = region.Within(after.pixelSize, split->step, false);
        both.insert(both.end(), changedAmong.begin(), changedAmong.end());
        EXPECT_THAT(region.Within(after.pixelSize), UnorderedElementsAreArray(both));
    }
    // A region that stands for the whole frame was not made from two lists, so it has no runs to
    // split.
    EXPECT_FALSE(Region().SplitAt(4).has_value());
}

/// Clipped or not, every pixel of a triangle is the same: its shading follows the whole span, not the part drawn.
TEST(RegionTest, AClippedTriangleGivesTheSamePixelsInsideTheClip) {
    std::mt19937 random(7);  // NOLINT(cert-msc32-c, cert-msc51-cpp): the same triangles every run
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    Bitmap texture({5, 4});
    for (std::uint32_t& texel : texture.pixels) {
        // Colours are premultiplied: each channel is scaled by alpha / 255 and so never exceeds
        // alpha.
        const std::uint32_t alpha = byte();
        texel = alpha << 24 | (byte() * alpha / 255) << 16 | (byte() * alpha / 255) << 8 | (byte() * alpha / 255);
    }

    const Vector2Int size{97, 61};
    // The tiles cover the 97 by 61 bitmap exactly once. An overlap would blend a translucent
    // triangle twice there, and a gap would leave the background.
    const PixelRect tiles[] = {Rect(0, 0, 13, 61), Rect(13, 0, 50, 7), Rect(13, 7, 50, 40), Rect(13, 40, 50, 61),
                               Rect(50, 0, 97, 61)};
    for (int round = 0; round < 200; ++round) {
        const auto vertex = [&] {
            // Even rounds are opaque and odd ones take any alpha. Corners fall up to 20 pixels
            // outside the bitmap, so that its edges cut many triangles as well.
            const std::uint8_t alpha = round % 2 == 0 ? 255 : byte();
            const auto channel = [&] { return static_cast<std::uint8_t>(byte() * alpha / 255); };
            return Backend::Vertex{.x = between(-20, 117),
                                   .y = between(-20, 81),
                                   .r = channel(),
                                   .g = channel(),
                                   .b = channel(),
                                   .a = alpha,
                                   .u = between(0, 1),
                                   .v = between(0, 1)};
        };
        const Backend::Vertex a = vertex();
        const Backend::Vertex b = vertex();
        const Backend::Vertex c = vertex();
        Bitmap whole(size);
        Bitmap tiled(size);
        std::ranges::fill(whole.pixels, 0xFF203040);
        tiled.pixels = whole.pixels;
        DrawTriangle(whole, Rect(0, 0, size.x, size.y), texture, a, b, c);
        for (const PixelRect& tile : tiles) DrawTriangle(tiled, tile, texture, a, b, c);
        ASSERT_EQ(tiled.pixels, whole.pixels) << "round " << round;
    }
}

}  // namespace
}  // namespace Vellamir::Platform
