#pragma once

#include <cstdint>

namespace Vellamir::Soak {

/// What the running game holds at one moment.
struct Footprint {
    /// Live in the scene, but for the sound system's pool of sources.
    std::int64_t objects = 0;
    std::int64_t components = 0;
    /// Allocated and not yet freed, in the whole process.
    std::int64_t heapBytes = 0;

    static Footprint Measure();
};

}  // namespace Vellamir::Soak
