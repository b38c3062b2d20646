#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Vellamir::Common {

/// One branch of a breadth-first search. The set of unclaimed cells, which all branches share, and the branch it grew
/// from must outlive it and stay where they are.
template <class T>
class PathFinder {
public:
    /// Claims `currentCell`. The first branch has no previous one.
    PathFinder(std::unordered_set<T*>& availableCells, T* currentCell, T* targetedCell,
               const PathFinder* previousPathFinder)
        : availableCells_(&availableCells),
          currentCell_(currentCell),
          targetedCell_(targetedCell),
          previousPathFinder_(previousPathFinder) {
        availableCells.erase(currentCell);
    }

    bool SelectedPathIsTargetedCell() const { return currentCell_ == targetedCell_; }

    bool PreviousPathFindersContainCell(const T* cell) const { return std::ranges::count(GetPathToCell(), cell) > 0; }

    /// A branch for each unclaimed neighbour; none once the target is reached.
    std::vector<PathFinder> NextPathFinders() const {
        std::vector<PathFinder> next;
        if (SelectedPathIsTargetedCell()) return next;
        for (T* neighbour : currentCell_->Neighbours()) {
            // The branch's own cells are claimed, so it cannot turn back on itself.
            if (availableCells_->contains(neighbour))
                next.emplace_back(*availableCells_, neighbour, targetedCell_, this);
        }
        return next;
    }

    /// From the search's start to this branch's cell.
    std::vector<T*> GetPathToCell() const {
        std::vector<T*> path;
        for (const PathFinder* branch = this; branch; branch = branch->previousPathFinder_) {
            path.push_back(branch->currentCell_);
        }
        std::ranges::reverse(path);
        return path;
    }

private:
    std::unordered_set<T*>* availableCells_;
    T* currentCell_;
    T* targetedCell_;
    const PathFinder* previousPathFinder_;
};

}  // namespace Vellamir::Common
