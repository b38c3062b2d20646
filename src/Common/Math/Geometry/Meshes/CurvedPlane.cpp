/*
 * Lays rows of profile points along a curve, each row placed by the section at its ratio, and
 * leaves the triangles to Plane. Vertices go row by row, NColum() to a row, an order those
 * inherited triangles depend on.
 */
#include "Common/Math/Geometry/Meshes/CurvedPlane.h"

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Functions/GridParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {

CurvedPlane::CurvedPlane(const CurvePtr& curve, const FunctionPtr& profile, const FunctionPtr& scaleCurve, int nRow,
                         int nColumn)
    : SweptMesh(curve, profile, GridParametricFunction(), scaleCurve, nRow, nColumn) {}

Engine::Vector3 CurvedPlane::DefaultProfile(Parameters ts) {
    // This is the same default grid that the constructor hands to SweptMesh.
    return GridParametricFunction().GetValue(ts);
}

void CurvedPlane::BuildVerticesInternal() {
    BuildUv();
    std::vector<Engine::Vector3> vertices;
    for (int row = 0; row < NRow(); ++row) {
        const float along = RatioAlong(row, NRow());
        const Engine::Matrix4 section = SectionAt(along, along);
        for (int column = 0; column < NColum(); ++column) {
            vertices.push_back(Engine::TransformPoint(section, ProfileAt({RatioAlong(column, NColum()), along})));
        }
    }
    SetLocalVertices(std::move(vertices));
}

}  // namespace Vellamir::Common
