#pragma once

#include <vector>

namespace Vellamir::Common {

/// A node of a graph, known by its address. T is the cell type itself.
template <class T>
class ICell {
public:
    virtual ~ICell() = default;

    /// The cells one step away. Their order decides every tie of a search.
    virtual std::vector<T*> Neighbours() const = 0;
};

}  // namespace Vellamir::Common
