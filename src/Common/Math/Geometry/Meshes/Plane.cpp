/*
 * Builds a flat grid of vertices, cuts rectangular holes in it and reports the rim of each hole.
 * Vertices, `uv` and cells all run row by row, and the cutting code finds a cell's triangles
 * purely by their place in that order. A cut always starts from a freshly built plane, so holes
 * that must exist together have to be passed in one call to `RemoveChunks`.
 */
#include "Common/Math/Geometry/Meshes/Plane.h"

#include <utility>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Sampling.h"
#include "Common/Math/Vector3Tools.h"

namespace Vellamir::Common {
namespace {

using Engine::Vector3;

// `BuildTrianglesInternal` adds two triangles for a cell one after the other, so an index at
// position p belongs to cell p / 6: position 13 is in cell 2.
constexpr int IndicesPerCell = 6;

// A span along one side, counted in vertices; it covers size - 1 cells.
struct Extent {
    int start;
    int size;
};

/// Where a chunk lies along a side of `count` vertices.
Extent Fit(int count, Extent given, float startRatio, float sizeRatio) {
    auto [start, size] = given;
    // A size from a ratio is clamped, so a ratio of 0 still gives 2 vertices, the least that
    // encloses a cell.
    if (size == PlaneChunkIn::FromRatio) {
        size = std::clamp(Engine::ToInt(static_cast<float>(count) * sizeRatio), 2, count);
    }
    RequireWithin(size, 2, count, "The size of a chunk");
    if (start == PlaneChunkIn::FromRatio) {
        // The start can run a little past the last place that fits, and the cap pulls it back:
        // with 10 vertices, a size of 4 and a ratio of 1, room is 7 and the start becomes 6.
        const int room = count - (size + 1) / 2 - 1;
        start = std::min(Engine::ToInt(Engine::Clamp01(startRatio) * static_cast<float>(room)), count - size);
    }
    return {RequireWithin(start, 0, count - size, "The start of a chunk"), size};
}

}  // namespace

std::vector<PlaneChunkOut> Plane::RemoveChunks(std::span<const PlaneChunkIn> chunks) {
    BuildTriangles();
    BuildVertices();
    const std::vector<Vector3> vertices = Vertices();
    std::vector<bool> isRemoved(NTriangle() / IndicesPerCell);

    std::vector<PlaneChunkOut> holes;
    for (const PlaneChunkIn& chunk : chunks) {
        const Extent x = Fit(nColumn_, {chunk.startX, chunk.width}, chunk.widthPositionPercent, chunk.widthPercent);
        const Extent y = Fit(nRow_, {chunk.startY, chunk.height}, chunk.heightPositionPercent, chunk.heightPercent);
        for (int row = y.start; row < y.start + y.size - 1; ++row) {
            // A row has one cell fewer than it has columns. With 5 columns, a chunk of 3 by 3
            // vertices from column 1, row 2 marks cells 9 and 10, then 13 and 14. Overlapping
            // chunks mark a cell twice without harm.
            std::fill_n(isRemoved.begin() + row * (nColumn_ - 1) + x.start, x.size - 1, true);
        }
        PlaneChunkOut& hole = holes.emplace_back();
        hole.indices = Grid().Border({x.start, y.start, x.size, y.size});
        hole.vertices = PositionsAt(vertices, hole.indices);
        hole.centroid = Vector3Tools::GetCentroid(hole.vertices);
    }

    // Triangles are filtered after the loop over the chunks, so a chunk that throws leaves the
    // plane without holes.
    const std::vector<int> all = Triangles();
    std::vector<int> kept;
    for (std::size_t position = 0; position < all.size(); ++position) {
        if (!isRemoved[position / IndicesPerCell]) kept.push_back(all[position]);
    }
    SetTriangles(std::move(kept));
    return holes;
}

// Copies the ratios into a new chunk, whose counts then all stay at `FromRatio`. One chunk in
// gives one hole out, so `front` has something to return.
PlaneChunkOut Plane::RemoveChunk(const PlaneChunkIn& chunk) {
    const PlaneChunkIn ratios(chunk.widthPercent, chunk.heightPercent, chunk.widthPositionPercent,
                              chunk.heightPositionPercent);
    return RemoveChunks({&ratios, 1}).front();
}

std::vector<int> Plane::RemoveChunkAndGetIndexes(float widthPercent, float heightPercent, float widthPositionPercent,
                                                 float heightPositionPercent) {
    return RemoveChunk({widthPercent, heightPercent, widthPositionPercent, heightPositionPercent}).indices;
}

// Here `radius` is the number of vertices along a side of the square, not a distance.
std::vector<Vector3> Plane::GetChunkStartVerticesPosAndDirection(Vector3& position, Vector3& direction, int radius,
                                                                 float lengthPercent, float circlePercent) {
    return Grid().ReadSquare(Vertices(), position, direction, radius, lengthPercent, circlePercent);
}

void Plane::BuildTrianglesInternal() {
    const VertexGrid grid = Grid();
    std::vector<int> triangles;
    for (int row = 0; row < nRow_ - 1; ++row) {
        for (int column = 0; column < nColumn_ - 1; ++column) {
            const int here = grid.IndexAt(row, column);
            const int ahead = grid.IndexAt(row + 1, column);
            // With 3 columns, the first cell gives (3, 1, 0) and (1, 3, 4).
            AddTriangle(triangles, ahead, here + 1, here);
            AddTriangle(triangles, here + 1, ahead, ahead + 1);
        }
    }
    SetTriangles(std::move(triangles));
}

void Plane::BuildVerticesInternal() {
    BuildUv();
    std::vector<Vector3> vertices;
    vertices.reserve(uv.size());
    // Ratios from 0 to 1 become coordinates from -0.5 to 0.5, so `uv` must be filled first.
    for (const Engine::Vector2 ratio : uv) vertices.push_back(Horizontal(ratio - 0.5F));
    SetLocalVertices(std::move(vertices));
}

// The constructor takes any counts, so they are checked here, before a builder uses them.
VertexGrid Plane::Grid() const {
    return {RequireAtLeast(nRow_, 2, "The number of rows"), RequireAtLeast(nColumn_, 2, "The number of columns")};
}

void Plane::BuildUv() {
    const VertexGrid grid = Grid();
    uv.clear();
    for (int row = 0; row < grid.nRow; ++row) {
        for (int column = 0; column < grid.nColumn; ++column) {
            uv.emplace_back(RatioAlong(column, grid.nColumn), RatioAlong(row, grid.nRow));
        }
    }
}

}  // namespace Vellamir::Common
