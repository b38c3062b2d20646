#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Math/Rect.h"

/// The arithmetic of a grid of cells: x counts columns from the left, y rows from the top.
namespace Vellamir::WordSearch::GridGeometry {

using Engine::Vector2;
using Engine::Vector2Int;

bool Contains(Vector2Int size, Vector2Int cell);
/// The cell under a point of the rectangle that the cells fill (y up); outside it, the nearest border cell.
Vector2Int CellAt(const Engine::Rect& area, Vector2Int size, Vector2 point);

/// The unit step from `start` toward `end`.
Vector2Int Step(Vector2Int start, Vector2Int end);
/// The cells from `start` to `end`, both included; the two must lie on one of the eight directions.
std::vector<Vector2Int> Segment(Vector2Int start, Vector2Int end);
/// Where a selection from `start` ends when the pointer is on `pointed`: always in the grid, and on one of the eight
/// directions. It runs straight when the pointer is more than twice as far along one axis as along the other.
Vector2Int Snap(Vector2Int size, Vector2Int start, Vector2Int pointed);

/// How a saved game names a cell that the fan took: its row, then its column. Two cells of a large grid can share one.
std::string FanKey(Vector2Int cell);

}  // namespace Vellamir::WordSearch::GridGeometry
