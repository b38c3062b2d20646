/*
 * Picks the rim of a rectangular patch out of a grid of vertices and measures where a square patch
 * lies and faces. `ReadSquare` turns ratios into a patch, gets its indices from `Border` and its
 * points from `PositionsAt`, and then relies on the order in which `Border` lists the corners.
 */
#include "Common/Math/Geometry/Meshes/VertexGrid.h"

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/MathTools.h"
#include "Common/Math/Vector3Tools.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Common {

using Engine::Normalized;
using Engine::Vector3;

std::vector<int> VertexGrid::Border(Patch patch) const {
    const int lastRow = patch.row + patch.height - 1;
    const int lastColumn = patch.column + patch.width - 1;
    std::vector<int> border;
    // Each side stops before its last corner, where the next side starts, so no corner is listed
    // twice: a 4 by 3 patch gives 3 + 2 + 3 + 2 = 10 indices.
    for (int column = patch.column; column < lastColumn; ++column) border.push_back(IndexAt(patch.row, column));
    for (int row = patch.row; row < lastRow; ++row) border.push_back(IndexAt(row, lastColumn));
    for (int column = lastColumn; column > patch.column; --column) border.push_back(IndexAt(lastRow, column));
    for (int row = lastRow; row > patch.row; --row) border.push_back(IndexAt(row, patch.column));
    return border;
}

std::vector<Vector3> VertexGrid::ReadSquare(std::span<const Vector3> vertices, Vector3& position, Vector3& direction,
                                            int size, float lengthPercent, float circlePercent) const {
    // A size of 1 would give an empty border, and the corner reads below need one.
    RequireWithin(size, 2, nRow, "The size of a patch");
    const auto columns = static_cast<float>(RequireAtLeast(nColumn, 1, "The number of columns"));
    const int halfSize = size / 2;
    const int row = Engine::ToInt(Engine::Clamp01(lengthPercent) * static_cast<float>(nRow - size));
    // The ratio points at the middle of the patch, and columns wrap while rows do not. With 12
    // columns, size 4 and ratio 0, -2 becomes 10 and the patch covers columns 10, 11, 0 and 1.
    const int column =
        Engine::ToInt(MathTools::PositiveModulo(columns * circlePercent - static_cast<float>(halfSize), columns));

    std::vector<Vector3> border = PositionsAt(vertices, Border({column, row, size, size}));
    // For size 4 the first three corners sit at 0, 3 and 6; the middle one is where the two sides
    // of the cross product meet.
    const Vector3 corner = border[size - 1];
    position = Vector3Tools::GetCentroid(border);
    direction = -Normalized(glm::cross(Normalized(corner - border[0]), Normalized(corner - border[2 * size - 2])));
    return border;
}

std::vector<Vector3> PositionsAt(std::span<const Vector3> vertices, std::span<const int> indices) {
    std::vector<Vector3> positions;
    for (const int index : indices) {
        // With no vertices the upper bound is -1, so every index is refused.
        positions.push_back(vertices[RequireWithin(index, 0, static_cast<int>(vertices.size()) - 1, "A vertex index")]);
    }
    return positions;
}

}  // namespace Vellamir::Common
