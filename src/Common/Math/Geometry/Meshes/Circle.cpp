/*
 * Fills a disc with concentric bands of triangles and converts between the radius, side and height
 * of regular polygons. The two builds share one numbering: vertex 0 is the centre, and ring r of
 * spoke s has index s * nAreaDivision_ + r. The order in which vertices are pushed and the index
 * formula for the triangles must therefore change together.
 */
#include "Common/Math/Geometry/Meshes/Circle.h"

#include <cmath>
#include <utility>
#include <vector>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {
namespace {

/// Half the angle under which a side is seen from the centre.
float HalfSideAngle(int nVertex) {
    return Engine::Pi / static_cast<float>(RequireAtLeast(nVertex, 1, "The number of corners"));
}

}  // namespace

float Circle::GetPolyRadiusFromSide(float side, int nVertex) {
    return side / GetPolySideFromRadius(1, nVertex);
}

float Circle::GetPolySideFromRadius(float radius, int nVertex) {
    // With one corner the sine would be about 0, and GetPolyRadiusFromSide would divide by it; the
    // fixed 4 prevents that. Six corners at radius 1 give 2 * sin(30 degrees) = 1.
    return radius * (nVertex == 1 ? 4 : 2 * std::sin(HalfSideAngle(nVertex)));
}

float Circle::GetTriHeightFromRadius(float radius, int nVertex) {
    return nVertex == 1 ? radius : std::abs(radius * std::cos(HalfSideAngle(nVertex)));
}

void Circle::BuildTrianglesInternal() {
    Validate();
    // The modulo joins the last spoke to the first: with 12 spokes and 2 rings, at(12, 1) is 1
    // again.
    const auto at = [this](int spoke, int ring) { return spoke % nCircleDivision_ * nAreaDivision_ + ring; };
    std::vector<int> triangles;
    for (int ring = 1; ring < nAreaDivision_; ++ring) {
        for (int spoke = 0; spoke < nCircleDivision_; ++spoke) {
            AddTriangle(triangles, at(spoke + 1, ring), at(spoke, ring + 1), at(spoke, ring));
            AddTriangle(triangles, at(spoke + 1, ring + 1), at(spoke, ring + 1), at(spoke + 1, ring));
        }
    }
    for (int spoke = 0; spoke < nCircleDivision_; ++spoke) AddTriangle(triangles, at(spoke + 1, 1), at(spoke, 1), 0);
    for (int spoke = 0; spoke < nCircleDivision_; ++spoke) AddTriangle(triangles, 0, 0, 0);
    SetTriangles(std::move(triangles));
}

void Circle::BuildVerticesInternal() {
    Validate();
    std::vector<Engine::Vector3> vertices{Engine::Vector3{}};
    for (int spoke = 0; spoke < nCircleDivision_; ++spoke) {
        const Engine::Vector3 rim = Horizontal(0.5F * OnUnitCircle(RatioAround(spoke, nCircleDivision_), startAngle_));
        for (int ring = 1; ring <= nAreaDivision_; ++ring) vertices.push_back(rim * RatioAround(ring, nAreaDivision_));
    }
    SetLocalVertices(std::move(vertices));
}

void Circle::Validate() const {
    // The setters clamp both counts but the constructor takes them as given, so each build checks
    // them first.
    RequireAtLeast(nCircleDivision_, 3, "The number of spokes");
    RequireAtLeast(nAreaDivision_, 1, "The number of rings");
}

}  // namespace Vellamir::Common
