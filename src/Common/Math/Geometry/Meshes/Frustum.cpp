/*
 * Builds a solid between two discs, the upper one scaled by summitScale_, with some divisions left
 * out on request. Both builds take ringSize from the same call, since the indices must match the
 * vertices.
 */
#include "Common/Math/Geometry/Meshes/Frustum.h"

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/Faces.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

using Engine::Vector3;

void Frustum::BuildTrianglesInternal() {
    const int ringSize = KeptAfterSkip(nCircleDivision_, nDivisionToSkip_);
    // Of 12 divisions, up to 5 skipped still give a prism, closed straight across the gap; from 6
    // on it is a wedge.
    SetTriangles(nDivisionToSkip_ < nCircleDivision_ / 2 ? Faces::Prism(ringSize) : Faces::Wedge(ringSize));
}

void Frustum::BuildVerticesInternal() {
    const int ringSize = KeptAfterSkip(nCircleDivision_, nDivisionToSkip_);
    std::vector<Vector3> vertices;
    for (const Vector3 size : {Vector3(0.5F, -0.5F, 0.5F), 0.5F * summitScale_}) {
        vertices.emplace_back(0, size.y, 0);
        for (int index = 0; index < ringSize; ++index) {
            // Dividing by the full count keeps the remaining vertices at their angles, so that
            // skipping opens a gap.
            vertices.push_back(size * Horizontal(OnUnitCircle(RatioAround(index, nCircleDivision_), startAngle_), 1));
        }
    }
    SetLocalVertices(std::move(vertices));
}

}  // namespace Vellamir::Common
