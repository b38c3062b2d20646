/*
 * Builds the wall of a pipe from four rings of n vertices, stored as inner bottom, inner top,
 * outer bottom, outer top. The triangle builder never looks at positions and relies on that order
 * alone, so the two builders must change together. Both take n from `RingSize`, which throws below
 * 3.
 */
#include "Common/Math/Geometry/Meshes/Pipe.h"

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

using Engine::Vector3;

void Pipe::BuildTrianglesInternal() {
    const int n = RingSize();
    const int innerTop = n;
    const int outerBottom = 2 * n;
    const int outerTop = 3 * n;
    std::vector<int> triangles;
    for (int here = 0; here < n; ++here) {
        // The modulo closes the ring: with n = 12 the neighbour of 11 is 0, since 12 already
        // belongs to the inner top ring.
        const int next = (here + 1) % n;
        // Two triangles each, in order: bottom rim, top rim, inner wall, outer wall.
        AddTriangle(triangles, outerBottom + here, next, here);
        AddTriangle(triangles, outerBottom + next, next, outerBottom + here);
        AddTriangle(triangles, innerTop + here, innerTop + next, outerTop + here);
        AddTriangle(triangles, outerTop + here, innerTop + next, outerTop + next);
        AddTriangle(triangles, here, innerTop + next, innerTop + here);
        AddTriangle(triangles, next, innerTop + next, here);
        AddTriangle(triangles, outerBottom + here, outerTop + here, outerBottom + next);
        AddTriangle(triangles, outerBottom + next, outerTop + here, outerTop + next);
    }
    SetTriangles(std::move(triangles));
}

void Pipe::BuildVerticesInternal() {
    const int n = RingSize();
    std::vector<Vector3> vertices;
    for (const float radius : {minorRadius_, majorRadius_}) {
        // The bottom ring is the height of 0.5 mirrored to -0.5; the summit scale touches the top
        // ring only.
        for (const Vector3 scale : {Vector3(1, -1, 1), summitScale_}) {
            for (int index = 0; index < n; ++index) {
                vertices.push_back(scale * Horizontal(radius * OnUnitCircle(RatioAround(index, n), startAngle_), 0.5F));
            }
        }
    }
    SetLocalVertices(std::move(vertices));
}

int Pipe::RingSize() const {
    return RequireAtLeast(nCircleDivision_, 3, "The number of vertices in a ring");
}

}  // namespace Vellamir::Common
