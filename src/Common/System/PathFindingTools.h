/*
 * Collects the cells around one or more starting cells with a breadth-first walk. Each pass asks
 * the cells of the newest ring for their neighbours and appends those not seen before. The walk
 * ends at the radius, or earlier when a ring adds nothing.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Common/System/ICell.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common::PathFindingTools {

/// The cells at most `radius` - 1 steps from one of `cells`, ring by ring. Throws on a radius below 1.
template <class T>
    requires std::derived_from<T, ICell<T>>
std::vector<T*> GetAllNeighboursInRadiusFromMultipleCells(int radius, const std::vector<T*>& cells,
                                                          bool includeGivenCells) {
    if (radius < 1) throw Engine::OutOfRangeError("Radius must be greater than 0");

    // Both the result and the queue: the given cells come first, then ring after ring.
    std::vector<T*> found = cells;
    std::unordered_set<T*> seen(cells.begin(), cells.end());
    std::size_t ringStart = 0;
    for (int ring = 1; ring < radius && ringStart < found.size(); ++ring) {
        // Moves `ringStart` to the end of the current ring and keeps its old start in `walkTo`.
        // With two given cells, the first pass visits positions 1 and 0, and the next starts its
        // ring at 2.
        const std::size_t walkTo = std::exchange(ringStart, found.size());
        // Positions stay valid while `push_back` reallocates `found`; iterators would not.
        for (std::size_t index = ringStart; index > walkTo; --index) {
            for (T* neighbour : found[index - 1]->Neighbours()) {
                if (seen.insert(neighbour).second) found.push_back(neighbour);
            }
        }
    }
    // Repeats among the given cells are still in front, so the full count is removed.
    if (!includeGivenCells) found.erase(found.begin(), found.begin() + std::ssize(cells));
    return found;
}

template <class T>
std::vector<T*> GetAllNeighboursInRadiusFromCell(int radius, T* cell) {
    // Radius 1 gives the cell alone; radius 2 adds its direct neighbours.
    return GetAllNeighboursInRadiusFromMultipleCells<T>(radius, {cell}, true);
}

}  // namespace Vellamir::Common::PathFindingTools
