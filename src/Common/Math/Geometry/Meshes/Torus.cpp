/*
 * Builds a torus from rings of vertices stored one after another. Both builders call `Validate`
 * first, since the constructor accepts any counts, and the triangles depend on the ring-by-ring
 * order of the vertices.
 */
#include "Common/Math/Geometry/Meshes/Torus.h"

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

void Torus::BuildTrianglesInternal() {
    Validate();
    // The vertices are taken as one spiral, so the quads at the seam lean into the next ring.
    const int count = nMajorDivision_ * nMinorDivision_;
    std::vector<int> triangles;
    for (int here = 0; here < count; ++here) {
        const int next = (here + 1) % count;
        // With 24 rings of 12, vertex 11 has next 12 and across 23. Vertex 287, the last, wraps to
        // next 0 and across 11.
        const int across = (here + nMinorDivision_) % count;
        AddTriangle(triangles, across, next, here);
        AddTriangle(triangles, (across + 1) % count, next, across);
    }
    SetTriangles(std::move(triangles));
}

void Torus::BuildVerticesInternal() {
    Validate();
    std::vector<Engine::Vector3> vertices;
    for (int ring = 0; ring < nMajorDivision_; ++ring) {
        for (int index = 0; index < nMinorDivision_; ++index) {
            // The minus sets the direction in which rings follow each other; without it the same
            // triangles would face the other way.
            vertices.push_back(OnTorus(majorRadius_, minorRadius_, -RatioAround(ring, nMajorDivision_),
                                       RatioAround(index, nMinorDivision_)));
        }
    }
    SetLocalVertices(std::move(vertices));
}

void Torus::Validate() const {
    RequireAtLeast(nMajorDivision_, 3, "The number of rings");
    RequireAtLeast(nMinorDivision_, 3, "The number of vertices in a ring");
}

}  // namespace Vellamir::Common
