#pragma once

#include <limits>

namespace Vellamir::Engine {
struct DrawList;
}

namespace Vellamir::Platform {

/// A band of a frame's pixel rows, counted from the top. By default, all of them.
struct Rows {
    int first = 0;
    int end = std::numeric_limits<int>::max();

    /// Outside these, the two lists give the same picture.
    static Rows ThatDiffer(const Engine::DrawList& before, const Engine::DrawList& after);
};

}  // namespace Vellamir::Platform
