#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// Vertices laid out row by row within a mesh. Columns wrap around, as they do on a tube.
struct VertexGrid {
    /// A rectangle of vertices.
    struct Patch {
        int column;
        int row;
        int width;
        int height;
    };

    int nRow;
    int nColumn;
    /// The index of its first vertex.
    int first = 0;

    int IndexAt(int row, int column) const { return first + row * nColumn + column % nColumn; }

    /// The indices around a patch: along its first row, up its last column, and back to the start.
    std::vector<int> Border(Patch patch) const;

    /// The positions around a square patch of `size` vertices a side, their centroid, and the way the patch faces.
    /// Throws when the size is below 2 or above the number of rows.
    std::vector<Engine::Vector3> ReadSquare(std::span<const Engine::Vector3> vertices, Engine::Vector3& position,
                                            Engine::Vector3& direction, int size, float lengthPercent,
                                            float circlePercent) const;
};

/// The vertices at those indices. Throws for one that is out of range.
std::vector<Engine::Vector3> PositionsAt(std::span<const Engine::Vector3> vertices, std::span<const int> indices);

}  // namespace Vellamir::Common
