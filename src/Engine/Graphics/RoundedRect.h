#pragma once

#include <span>
#include <vector>

#include "Engine/Graphics/Mesh.h"

namespace Vellamir::Engine {

struct CornerRadii {
    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    static constexpr CornerRadii All(float radius) { return {radius, radius, radius, radius}; }

    bool operator==(const CornerRadii&) const = default;
};

/// A rectangle with round corners, and the plain meshes made of it. `pixel` is the width over which an edge fades.
struct RoundedRect {
    /// The outline at `offset` outside the edge, and the colour there.
    struct Contour {
        float offset = 0;
        Color color;
    };

    Rect rect;
    /// Each is limited to half the shorter side.
    CornerRadii radii;

    void AddFill(Mesh& mesh, Color color, float pixel) const;
    /// As `AddFill`, but only the smoothed rim goes into `mesh`; `inside` gets what it encloses, a convex polygon
    /// whose points are in order.
    void AddFillRim(Mesh& mesh, std::vector<Vertex>& inside, Color color, float pixel) const;
    /// Along the inside of the edge.
    void AddBorder(Mesh& mesh, Color color, float width, float pixel) const;
    /// Blends from each contour to the next, outwards. `filled` also covers all within the first.
    void AddContours(Mesh& mesh, std::span<const Contour> contours, bool filled, float pixel) const;
};

}  // namespace Vellamir::Engine
