#pragma once

#include "Engine/Graphics/Mesh.h"

namespace Vellamir::Engine {

/// All that a frame shows. One that equals the list last drawn need not be drawn.
struct DrawList {
    Vector2Int pixelSize{};
    /// In window pixels from the top left, masked and in drawing order.
    Mesh mesh;

    /// Replaces the contents with the scene as it is now. Allocates only to grow.
    void Capture();

    bool operator==(const DrawList&) const = default;
};

}  // namespace Vellamir::Engine
