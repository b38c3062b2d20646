/*
 * Measures the processor time of drawing: capturing a draw list, hit testing, drawing a whole
 * board without a graphics card, and filling textured triangles. The board benchmarks build a
 * `BoardScene` first, since the capture and the hit test take no scene as an argument and work on
 * what it has set up. The triangle benchmark needs no game: it paints its own page, builds quads
 * from it and hands them straight to the rasteriser. Set-up stays outside the timed loops
 * throughout.
 */
#include <benchmark/benchmark.h>

#include "Engine/Device/Screen.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Runtime.h"
#include "Platform/Desktop/DataFolders.h"
#include "Platform/Drawing/Batcher.h"
#include "Platform/Drawing/CpuBackend.h"
#include "Platform/Drawing/InstallArtwork.h"
#include "Platform/Drawing/Triangles.h"
#include "Support/SampleBoard.h"

namespace Vellamir::Engine {
namespace {

// Must outlive the work that is measured, since it owns the runtime. The member is built before
// the constructor's body runs, so the artwork and the board find a runtime in place. Its clock is
// virtual, so the machine's time of day plays no part.
struct BoardScene {
    BoardScene() {
        Platform::InstallArtwork(Platform::GameDataFolder());
        Testing::BuildSampleBoard();
    }

    Runtime runtime{{}, std::make_shared<VirtualClock>(std::chrono::sys_days{}), 1};
};

void CaptureBoard(benchmark::State& state) {
    const BoardScene scene;
    DrawList list;
    // An untimed first capture, so that work which only the first one has to do stays out of the
    // timed passes.
    list.Capture();
    for ([[maybe_unused]] auto pass : state) list.Capture();
    state.counters["vertices"] = static_cast<double>(list.mesh.Vertices().size());
}
BENCHMARK(CaptureBoard)->Unit(benchmark::kMillisecond);

void HitTestBoard(benchmark::State& state) {
    const BoardScene scene;
    // `DoNotOptimize` uses the result; without it the compiler could drop a call whose result
    // nobody reads.
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(HitTest(Screen::LogicalRect.Center()));
}
BENCHMARK(HitTestBoard)->Unit(benchmark::kMillisecond);

/// Without a graphics card, in a window of that height.
void DrawBoardOnProcessor(benchmark::State& state) {
    const BoardScene scene;
    // Set before the capture, which the list is drawn from. The width follows from the height at
    // 9:16: 960 gives 540, and 1920 gives 1080.
    Screen::SetPixelSize({state.range(0) * 9 / 16, state.range(0)});
    DrawList list;
    list.Capture();
    Platform::CpuBackend backend;
    Platform::Batcher batcher(backend);
    // Draws once untimed, so the passes measure a batcher and a backend that have met this list
    // before.
    batcher.Draw(list);
    for ([[maybe_unused]] auto pass : state) batcher.Draw(list);
    state.counters["drawCalls"] = batcher.DrawCalls();
}
BENCHMARK(DrawBoardOnProcessor)->Arg(960)->Arg(1920)->Unit(benchmark::kMillisecond);

/// A page the size of the atlas's, transparent but for two soft-edged discs in cells of `Cell` texels: one coloured
/// with a lighter ring, one a translucent black shadow.
constexpr int Cell = 138;
// The first texel of each cell. The cells span 612 to 749 by 1240 to 1377 and 1480 to 1617 by 300
// to 437, so they lie within the page and do not overlap.
constexpr Vector2Int DiscAt{612, 1240};
constexpr Vector2Int ShadowAt{1480, 300};

Platform::Bitmap DiscsPage() {
    Platform::Bitmap page({2048, 2048});
    const auto paint = [&](Vector2Int at, float softness, std::uint32_t inner, std::uint32_t outer, float opacity) {
        for (int y = 0; y < Cell; ++y) {
            for (int x = 0; x < Cell; ++x) {
                // 68.5 is the middle of the texel indices 0 to 137, which keeps the disc symmetric
                // in its cell.
                const float distance = std::hypot(static_cast<float>(x) - 68.5F, static_cast<float>(y) - 68.5F);
                // Full up to `softness` texels inside the radius of 60, then falling to 0 at it: a
                // softness of 2.5 fades between 57.5 and 60, one of 8 between 52 and 60.
                const float cover = opacity * Clamp01((60 - distance) / softness);
                const std::uint32_t color = distance < 40 ? inner : outer;
                // Scales alpha along with the colours, so the texels are premultiplied. At the
                // shadow's middle the cover is 0.4, and alpha becomes 255 * 0.4 = 102, or 0x66.
                const auto channel = [&](int shift) {
                    return static_cast<std::uint32_t>(std::lround(static_cast<float>(color >> shift & 0xFF) * cover));
                };
                page.At(at.x + x, at.y + y) = channel(24) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
            }
        }
    };
    paint(DiscAt, 2.5F, 0xFFF0A030, 0xFFFFE0B0, 1);
    paint(ShadowAt, 8, 0xFF000000, 0xFF000000, 0.4F);
    return page;
}

/// The vertex colours of a quad.
enum class Tint { White, Colored, Translucent, Gradient };

// In the order of the corners in `Quad`. No colour channel exceeds its alpha, which keeps the
// colours valid as premultiplied ones, like the page's texels.
std::array<std::array<std::uint8_t, 4>, 4> CornerColors(Tint tint) {
    switch (tint) {
        case Tint::White:
            return {{{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}};
        case Tint::Colored:
            return {{{200, 170, 90, 255}, {200, 170, 90, 255}, {200, 170, 90, 255}, {200, 170, 90, 255}}};
        case Tint::Translucent:
            return {{{150, 120, 60, 160}, {150, 120, 60, 160}, {150, 120, 60, 160}, {150, 120, 60, 160}}};
        case Tint::Gradient: return {{{255, 255, 255, 255}, {40, 90, 200, 255}, {200, 60, 30, 230}, {90, 90, 90, 120}}};
    }
    return {};
}

/// Two triangles of a cell of the page drawn `Cell` pixels wide, turned by `turn` radians about its centre.
std::array<Platform::Backend::Vertex, 4> Quad(Vector2 at, Vector2Int cell, float turn, Tint tint) {
    const auto colors = CornerColors(tint);
    std::array<Platform::Backend::Vertex, 4> quad{};
    const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corners are taken relative to the centre, 69 pixels either way, so that the turn leaves
        // the centre where it is. Without a turn, the first corner lands exactly on `at`.
        const Vector2 offset = (corners[corner] - 0.5F) * static_cast<float>(Cell);
        const Vector2 turned{offset.x * std::cos(turn) - offset.y * std::sin(turn),
                             offset.x * std::sin(turn) + offset.y * std::cos(turn)};
        const Vector2 position = at + turned + 0.5F * static_cast<float>(Cell);
        // From texels to the page's 0 to 1: the disc's left edge is 612 / 2048, about 0.299. The
        // turn does not enter here, so the picture turns with its quad.
        const Vector2 texel = (Vector2(cell) + corners[corner] * static_cast<float>(Cell)) / 2048.0F;
        const auto& [r, g, b, a] = colors[corner];
        quad[corner] = {position.x, position.y, r, g, b, a, texel.x, texel.y};
    }
    return quad;
}

/// The menu's pointer: a disc and its shadow, each a quad at a place between pixels, over a target that holds a
/// picture already. `tint` colours the disc; the shadow's texels hold its colour. Reports the time a covered pixel
/// takes.
void DrawTexturedQuads(benchmark::State& state, Tint tint, float turn) {
    const Platform::Bitmap page = DiscsPage();
    // The shadow comes first, so that the disc is blended over it.
    const std::array quads = {Quad({103.37F, 125.61F}, ShadowAt, turn, Tint::White),
                              Quad({100.37F, 120.61F}, DiscAt, turn, tint)};
    Platform::Bitmap target({400, 400});
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            target.At(x, y) = 0xFF000000 | static_cast<std::uint32_t>(x * 255 / 400) << 16 |
                              static_cast<std::uint32_t>(y * 255 / 400) << 8 | 0x40;
        }
    }
    const Platform::PixelRect whole{{0, 0}, target.Size()};
    // Both triangles share the diagonal from corner 0 to corner 2.
    const auto draw = [&](Platform::Bitmap& into, const Platform::Bitmap& texture, const auto& quad) {
        Platform::DrawTriangle(into, whole, texture, quad[0], quad[1], quad[2]);
        Platform::DrawTriangle(into, whole, texture, quad[0], quad[2], quad[3]);
    };

    // Counted by drawing each quad opaque over a transparent bitmap.
    Platform::Bitmap opaque({2, 2});
    std::ranges::fill(opaque.pixels, 0xFFFFFFFF);
    // A pixel under both quads counts twice, because it is also filled twice. Unturned, each quad
    // covers about 138 * 138 = 19044 pixels, the transparent corners around its disc included.
    double pixels = 0;
    for (const auto& quad : quads) {
        Platform::Bitmap covered(target.Size());
        draw(covered, opaque, quad);
        pixels +=
            static_cast<double>(std::ranges::count_if(covered.pixels, [](std::uint32_t pixel) { return pixel != 0; }));
    }

    // The target is not restored between passes, as that would be timed too; each pass blends over
    // the result of the last.
    for ([[maybe_unused]] auto pass : state) {
        for (const auto& quad : quads) draw(target, page, quad);
        benchmark::DoNotOptimize(target.pixels.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = pixels;
    // The inverse of a rate of pixels: the time a pixel takes.
    state.counters["per_pixel"] =
        benchmark::Counter(pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(DrawTexturedQuads, White, Tint::White, 0.0F)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawTexturedQuads, Colored, Tint::Colored, 0.0F)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawTexturedQuads, Translucent, Tint::Translucent, 0.0F)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawTexturedQuads, Gradient, Tint::Gradient, 0.0F)->Unit(benchmark::kMicrosecond);
// Differs from `White` only in the turn, so the two compared show what turning costs.
BENCHMARK_CAPTURE(DrawTexturedQuads, Turned, Tint::White, 0.5F)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vellamir::Engine
