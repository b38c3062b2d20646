#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Common/System/ICell.h"
#include "Common/System/PathFinder.h"
#include "Common/System/TextForm.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

/// A walk over cells of a type that implements `ICell<T>`, with both its ends.
template <class T>
class CellsPath {
public:
    CellsPath(T* from, T* to, std::vector<T*> path) : from_(from), to_(to), path_(std::move(path)) {}

    /// A shortest path. Throws when there is none, or when an end is not available.
    static CellsPath GetFastCellsPathFromCellToCell(const std::vector<T*>& availableCells, T* from, T* to) {
        if (auto path = Search({availableCells.begin(), availableCells.end()}, from, to)) return *std::move(path);
        throw Engine::Error("Path not found to reach target ! ");
    }

    /// Paths that share only their ends, each the shortest in what the earlier ones left. Throws when there is none.
    static std::vector<CellsPath> GetSeveralCellsPathesFromCellToCell(const std::vector<T*>& availableCells, T* from,
                                                                      T* to) {
        std::vector<CellsPath> paths{GetFastCellsPathFromCellToCell(availableCells, from, to)};
        Cells left(availableCells.begin(), availableCells.end());
        // A path without interior cells uses nothing up, so it would be found again for ever.
        while (paths.back().nCells() > 2) {
            for (T* cell : paths.back()) {
                if (cell != from && cell != to) left.erase(cell);
            }
            auto path = Search(left, from, to);
            if (!path) break;
            paths.push_back(*std::move(path));
        }
        return paths;
    }

    T* From() const { return from_; }
    T* To() const { return to_; }
    int nCells() const { return static_cast<int>(path_.size()); }

    T* operator[](int index) const {
        if (index < 0 || index >= nCells()) throw Engine::OutOfRangeError("The path has no such cell");
        return path_[index];
    }

    bool ContainsCell(const T* cell) const { return IndexOf(cell) >= 0; }
    /// -1 when it is not on the path.
    int IndexOf(const T* cell) const {
        const auto found = std::ranges::find(path_, cell);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    auto begin() const { return path_.begin(); }
    auto end() const { return path_.end(); }

    bool operator==(const CellsPath& other) const { return path_ == other.path_; }
    std::size_t GetHashCode() const { return 0; }

private:
    using Cells = std::unordered_set<T*>;

    static void ThrowIfInvalidArgs(const Cells& availableCells, T* from, T* to) {
        if (!from || !availableCells.contains(from)) {
            throw Engine::ArgumentError("available Cells do not contain starting cell (from) " + TextForm(from));
        }
        if (!to || !availableCells.contains(to)) {
            throw Engine::ArgumentError("available Cells do not contain ending cell (to) " + TextForm(to));
        }
    }

    static std::optional<CellsPath> Search(Cells unclaimed, T* from, T* to) {
        ThrowIfInvalidArgs(unclaimed, from, to);
        // In a deque the branches stay where they are, as those that grow from them require.
        std::deque<PathFinder<T>> branches{PathFinder<T>(unclaimed, from, to, nullptr)};
        for (std::size_t index = 0; index < branches.size(); ++index) {
            const PathFinder<T>& branch = branches[index];
            if (branch.SelectedPathIsTargetedCell()) return CellsPath(from, to, branch.GetPathToCell());
            for (const PathFinder<T>& next : branch.NextPathFinders()) branches.push_back(next);
        }
        return std::nullopt;
    }

    T* from_;
    T* to_;
    std::vector<T*> path_;
};

}  // namespace Vellamir::Common
