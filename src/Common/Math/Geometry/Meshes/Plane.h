#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"
#include "Common/Math/Geometry/Meshes/VertexGrid.h"

namespace Vellamir::Common {

/// A rectangle of a plane's vertices, as ratios of the plane or as counts of vertices.
struct PlaneChunkIn {
    /// In a count, asks for the matching ratio.
    static constexpr int FromRatio = -1;

    float widthPercent = 0;
    float heightPercent = 0;
    float widthPositionPercent = 0;
    float heightPositionPercent = 0;
    int width = FromRatio;
    int height = FromRatio;
    int startX = FromRatio;
    int startY = FromRatio;

    PlaneChunkIn(float widthRatio, float heightRatio, float xRatio, float yRatio)
        : widthPercent(widthRatio),
          heightPercent(heightRatio),
          widthPositionPercent(xRatio),
          heightPositionPercent(yRatio) {}
    PlaneChunkIn(int nColumn, int nRow, int column, int row)
        : width(std::max(nColumn, 2)), height(std::max(nRow, 2)), startX(column), startY(row) {}
};

/// The rim of the hole that a chunk leaves.
struct PlaneChunkOut {
    std::vector<Engine::Vector3> vertices;
    std::vector<int> indices;
    Engine::Vector3 centroid{};
};

/// A grid over the unit square of the xz plane, centred on the origin: rows advance along z and columns along x.
class Plane : public MeshDefinition {
public:
    Plane(int nRow, int nColumn) : nRow_(nRow), nColumn_(nColumn) {}

    int NRow() const { return nRow_; }
    void SetNRow(int value) { Change(nRow_, std::max(value, 2), Stale::Both); }
    int NColum() const { return nColumn_; }
    void SetNColum(int value) { Change(nColumn_, std::max(value, 2), Stale::Both); }

    /// Rebuilds the whole plane, then removes the cells of the chunks; their vertices stay. What comes from a ratio is
    /// kept inside the plane; a count that does not fit throws.
    std::vector<PlaneChunkOut> RemoveChunks(std::span<const PlaneChunkIn> chunks);
    /// Goes by the ratios alone.
    PlaneChunkOut RemoveChunk(const PlaneChunkIn& chunk);
    std::vector<int> RemoveChunkAndGetIndexes(float widthPercent, float heightPercent, float widthPositionPercent,
                                              float heightPositionPercent);

    /// See `VertexGrid::ReadSquare`.
    std::vector<Engine::Vector3> GetChunkStartVerticesPosAndDirection(Engine::Vector3& position,
                                                                      Engine::Vector3& direction, int radius,
                                                                      float lengthPercent, float circlePercent);

protected:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;

    /// Throws when there are too few rows or columns.
    VertexGrid Grid() const;
    /// Fills `uv` with the ratio of every vertex across and along the grid.
    void BuildUv();

private:
    int nRow_;
    int nColumn_;
};

}  // namespace Vellamir::Common
