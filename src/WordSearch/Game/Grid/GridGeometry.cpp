/*
 * Maps points to cells and bends a pointed cell into a straight or diagonal run, with no state of
 * its own. Snap gives an end that Segment can walk to in equal steps.
 */
#include "WordSearch/Game/Grid/GridGeometry.h"

#include <algorithm>

namespace Vellamir::WordSearch::GridGeometry {

bool Contains(Vector2Int size, Vector2Int cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

Vector2Int CellAt(const Engine::Rect& area, Vector2Int size, Vector2 point) {
    // Rows count downward while the rectangle's y goes up, hence the flip. In a 500 by 500 area of
    // 5 by 5 cells starting at 0, the point (250, 450) gives (2.5, 0.5), so cell (2, 0).
    const Vector2 cells = Vector2(point.x - area.min.x, area.max.y - point.y) / area.Size() * Vector2(size);
    return {std::clamp(Engine::FloorToInt(cells.x), 0, size.x - 1),
            std::clamp(Engine::FloorToInt(cells.y), 0, size.y - 1)};
}

Vector2Int Step(Vector2Int start, Vector2Int end) {
    return glm::sign(end - start);
}

std::vector<Vector2Int> Segment(Vector2Int start, Vector2Int end) {
    const Vector2Int span = glm::abs(end - start);
    std::vector<Vector2Int> cells;
    for (int index = 0; index <= std::max(span.x, span.y); ++index) cells.push_back(start + Step(start, end) * index);
    return cells;
}

Vector2Int Snap(Vector2Int size, Vector2Int start, Vector2Int pointed) {
    const Vector2Int span = glm::abs(pointed - start);
    if (span.x > 2 * span.y) return {pointed.x, start.y};
    if (span.y > 2 * span.x) return {start.x, pointed.y};

    // A diagonal reaches the pointer's row, unless it meets a side of the grid first.
    const Vector2Int step = Step(start, pointed);
    // Only columns can run out, as the pointed row is in the grid. In a 5 by 5 grid, from (3, 0)
    // toward (4, 2), room is 1 and the end is (4, 1).
    const int room = step.x < 0 ? start.x : size.x - 1 - start.x;
    return start + step * std::min(span.y, room);
}

std::string FanKey(Vector2Int cell) {
    return std::to_string(cell.y) + std::to_string(cell.x);
}

}  // namespace Vellamir::WordSearch::GridGeometry
