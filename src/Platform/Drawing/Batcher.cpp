#include "Platform/Drawing/Batcher.h"

#include <algorithm>

namespace Vellamir::Platform {

using namespace Engine;

namespace {

/// The layer is filled in squares of this many pixels a side.
constexpr int TileSize = 64;
/// A frame's change is drawn over the layer once the runs under it have stayed the same this many frames in a row.
constexpr int FramesToRaiseLayer = 30;
/// A change among the layer's runs is drawn without the layer, where it is, until it has gone on this many frames in a
/// row; then the layer starts again below it. A shine or a nudge is over sooner.
constexpr int FramesToLowerLayer = 60;

int TilesAlong(int pixels) {
    return (pixels + TileSize - 1) / TileSize;
}

Backend::Vertex Convert(const Vertex& vertex, const Rect& region) {
    const float alpha = Clamp01(vertex.color.a) * 255;
    // Never negative, so adding a half rounds, without the call that std::lround is, four times a vertex.
    const auto premultiplied = [alpha](float value) {
        return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
    };
    const Vector2 uv = region.PointAt({Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y)});
    return {.x = vertex.position.x,
            .y = vertex.position.y,
            .r = premultiplied(vertex.color.r),
            .g = premultiplied(vertex.color.g),
            .b = premultiplied(vertex.color.b),
            .a = premultiplied(1),
            .u = uv.x,
            .v = uv.y};
}

/// Whether the vertices' bounds meet any of the rectangles, in which a pixel is covered when its centre is.
bool Touches(std::span<const Vertex> vertices, std::span<const PixelRect> rects) {
    if (rects.empty()) return false;
    const auto [low, high] = BoundsOf(vertices);
    return std::ranges::any_of(rects, [&](const PixelRect& rect) {
        return high.x > static_cast<float>(rect.min.x) && low.x < static_cast<float>(rect.end.x) &&
               high.y > static_cast<float>(rect.min.y) && low.y < static_cast<float>(rect.end.y);
    });
}

}  // namespace

void Batcher::Draw(const DrawList& list, const Region& differs) {
    drawCalls_ = 0;
    vertices_.clear();
    indices_.clear();
    // A frame of another size than the last is drawn whole, and so is every frame of a backend that keeps nothing.
    const Region whole;
    const Region& changed = backend_.KeepsPixels() && list.pixelSize == drawnSize_ ? differs : whole;
    drawnSize_ = list.pixelSize;
    rects_ = changed.Within(list.pixelSize);
    backend_.Begin(list.pixelSize, changed);
    const std::size_t runsUnder = RunsUnder(list.pixelSize, changed);
    if (runsUnder > 0) {
        // Where one of the layer's runs changed, the layer is out of date: those parts are drawn whole, and their
        // tiles filled again when next needed.
        if (const std::vector<PixelRect> bare = changed.Within(list.pixelSize, layerStep_, true); !bare.empty()) {
            ForgetTiles(bare);
            backend_.BeginBare(bare);
            for (std::size_t run = 0; run < list.mesh.Runs().size(); ++run) Add(list.mesh, run, bare);
            Flush();
        }
        rects_ = changed.Within(list.pixelSize, layerStep_, false);
        if (const std::vector<PixelRect> tiles = TilesToFill(); !tiles.empty()) {
            backend_.BeginUnder(tiles);
            for (std::size_t run = 0; run < runsUnder; ++run) Add(list.mesh, run, tiles);
            Flush();
        }
        backend_.BeginOver(rects_);
    }
    for (std::size_t run = 0; run < list.mesh.Runs().size(); ++run) {
        Add(list.mesh, run, run < runsUnder ? std::span<const PixelRect>() : rects_);
    }
    Flush();
    backend_.Present();
    atlas_.EndFrame();
}

std::size_t Batcher::RunsUnder(Vector2Int size, const Region& changed) {
    if (!backend_.KeepsPixels()) return 0;
    const std::size_t same = changed.SameFirstRuns();
    // The layer follows its runs to where they stand now.
    const std::optional<Region::Split> split = changed.SplitAt(runsUnder_);
    framesBelow_ = same < runsUnder_ ? framesBelow_ + 1 : 0;
    // Started again below what changed, when its runs cannot be found or a change among them has gone on for a
    // while; or higher once more has stayed the same for a while.
    if (!split || framesBelow_ >= FramesToLowerLayer || size != layerSize_ ||
        (same > runsUnder_ && ++framesAbove_ >= FramesToRaiseLayer)) {
        runsUnder_ = same;
        layerStep_ = same;
        framesAbove_ = 0;
        framesBelow_ = 0;
        layerSize_ = size;
        filledTiles_.assign(static_cast<std::size_t>(TilesAlong(size.x)) * static_cast<std::size_t>(TilesAlong(size.y)),
                            false);
    } else {
        runsUnder_ = split->runs;
        layerStep_ = split->step;
    }
    return runsUnder_;
}

template <class Visit>
void Batcher::ForEachTileUnder(std::span<const PixelRect> rects, Visit visit) {
    const int columns = TilesAlong(layerSize_.x);
    for (const PixelRect& rect : rects) {
        for (int row = rect.min.y / TileSize; row * TileSize < rect.end.y; ++row) {
            for (int column = rect.min.x / TileSize; column * TileSize < rect.end.x; ++column) {
                const auto tile = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                  static_cast<std::size_t>(column);
                visit(filledTiles_[tile], Vector2Int{column * TileSize, row * TileSize});
            }
        }
    }
}

void Batcher::ForgetTiles(std::span<const PixelRect> rects) {
    ForEachTileUnder(rects, [](std::vector<bool>::reference filled, Vector2Int /*corner*/) { filled = false; });
}

std::vector<PixelRect> Batcher::TilesToFill() {
    std::vector<PixelRect> tiles;
    ForEachTileUnder(rects_, [&](std::vector<bool>::reference filled, Vector2Int corner) {
        if (filled) return;
        filled = true;
        tiles.push_back(PixelRect{corner, corner + TileSize}.Within(layerSize_));
    });
    return tiles;
}

void Batcher::Add(const Mesh& mesh, std::size_t index, std::span<const PixelRect> rects) {
    const Mesh::Run& run = mesh.Runs()[index];
    if (mesh.IndicesOf(index).empty()) return;
    auto region = atlas_.Find(run.picture, run.pictureSize);
    if (!region) {
        Flush();
        atlas_.ClearPage();
        region = atlas_.Find(run.picture, run.pictureSize).value();
    }
    if (region->texture != texture_) Flush();
    texture_ = region->texture;
    // Every picture is still looked up, so that the atlas sees the same use whatever part is drawn.
    if (!Touches(mesh.VerticesOf(index), rects)) return;

    const int shift = static_cast<int>(vertices_.size()) - run.firstVertex;
    for (const Vertex& vertex : mesh.VerticesOf(index)) vertices_.push_back(Convert(vertex, region->uv));
    const std::span<const int> corners = mesh.IndicesOf(index);
    indices_.insert(indices_.end(), corners.begin(), corners.end());
    for (int& corner : std::span(indices_).last(corners.size())) corner += shift;
}

void Batcher::Flush() {
    if (indices_.empty()) return;
    backend_.Draw(*texture_, vertices_, indices_);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace Vellamir::Platform
