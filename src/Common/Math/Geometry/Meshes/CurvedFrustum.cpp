/*
 * Sweeps a profile along a curve into rings, joins them with triangles and closes the ends that
 * ask for it. Assemble checks the counts, builds the tube, then passes its vertices to Dome, which
 * makes a round end from part of a sphere and pins its rim to the tube. The tube's vertices are an
 * optional bottom centre, the rings in order, then an optional top centre; Rings, TubeVertices and
 * TubeTriangles all rely on this layout.
 */
#include "Common/Math/Geometry/Meshes/CurvedFrustum.h"

#include <memory>
#include <utility>

#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Functions/EllipseParametricFunction.h"
#include "Common/Math/Geometry/Meshes/Faces.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/Sphere.h"
#include "Common/Math/Geometry/Sampling.h"
#include "Common/Math/MathTools.h"

namespace Vellamir::Common {

using Engine::Turn;
using Engine::Vector3;
namespace Axes = Engine::Axes;

// The default ellipse takes width, height and start angle as they are now; later changes to these
// fields reach the domes alone. The counts are not clamped here, so Assemble has to check them.
CurvedFrustum::CurvedFrustum(const CurvePtr& curve, const FunctionPtr& profile, const FunctionPtr& scaleCurve,
                             float width, float height, float startAngle, int nCircleDivision, int nLengthDivision,
                             ExtremityType bottomType, ExtremityType topType, bool isClosed)
    : SweptMesh(curve, profile, EllipseParametricFunction(startAngle, width, height), scaleCurve),
      width_(width),
      height_(height),
      startAngle_(startAngle),
      nCircleDivision_(nCircleDivision),
      nLengthDivision_(nLengthDivision),
      bottomType_(bottomType),
      topType_(topType),
      isClosed_(isClosed) {}

VertexGrid CurvedFrustum::Rings() const {
    // With 12 vertices in a ring, ring 1 starts at 13 behind a flat bottom's centre and at 12
    // otherwise.
    return {nLengthDivision_, nCircleDivision_, bottomType_ == ExtremityType::Flat ? 1 : 0};
}

std::vector<Vector3> CurvedFrustum::GetCylinderStartVerticesPosAndDirection(Vector3& position, Vector3& direction,
                                                                            int radius, float lengthPercent,
                                                                            float circlePercent) {
    // Rings describes the present counts, so a pending change must be built before the vertices
    // are read with it.
    BuildVertices();
    return Rings().ReadSquare(Vertices(), position, direction, radius, lengthPercent, circlePercent);
}

Vector3 CurvedFrustum::ExtremityProfile(float t0, float t1) const {
    // For a circle the half turn and the two minus signs in Swap cancel out: 0.25 reads the point
    // at 0.75, and negating it leads back to the point at 0.25.
    return Swap(ProfileAt({MathTools::Decimal(t0 + 0.5F), t1}));
}

MeshDefinition CurvedFrustum::Assemble() {
    RequireAtLeast(nCircleDivision_, 3, "The number of vertices in a ring");
    RequireAtLeast(nLengthDivision_, 2, "The number of rings");
    RequireWithin(nDivisionToSkip_, 0, 0, "The number of divisions that a tube skips");

    const std::vector<Vector3> vertices = TubeVertices();
    MeshDefinition tube(vertices, TubeTriangles());
    MeshDefinition bottom = bottomType_ == ExtremityType::Round ? Dome(End::Bottom, vertices) : MeshDefinition();
    MeshDefinition top = topType_ == ExtremityType::Round ? Dome(End::Top, vertices) : MeshDefinition();
    // The tube goes first, so that indices from Rings also hold in the merged vertices.
    return MeshTools::Merge({&tube, &bottom, &top});
}

std::vector<Vector3> CurvedFrustum::TubeVertices() const {
    std::vector<Vector3> vertices;
    if (bottomType_ == ExtremityType::Flat) vertices.push_back(Path().GetPoint(0));
    for (int ring = 0; ring < nLengthDivision_; ++ring) {
        const float along = RatioAlong(ring, nLengthDivision_);
        const Engine::Matrix4 section = SectionAt(along, Path().WindowAt(along));
        for (int index = 0; index < nCircleDivision_; ++index) {
            vertices.push_back(
                Engine::TransformPoint(section, ProfileAt({RatioAround(index, nCircleDivision_), along})));
        }
    }
    if (topType_ == ExtremityType::Flat) vertices.push_back(Path().GetPoint(1));
    return vertices;
}

std::vector<int> CurvedFrustum::TubeTriangles() const {
    const VertexGrid rings = Rings();
    const int n = nCircleDivision_;
    const int last = nLengthDivision_ - 1;
    std::vector<int> triangles;
    for (int ring = 0; ring < last; ++ring) {
        // An open tube leaves out the last quad, from vertex n - 1 back to vertex 0.
        Faces::AddBand(triangles, rings.IndexAt(ring, 0), rings.IndexAt(ring + 1, 0), n, isClosed_ ? n : n - 1);
    }
    // Both fans go all the way round, even when the tube is open. They list their corners in
    // opposite directions, so that the ends face away from each other.
    for (int index = 0; bottomType_ == ExtremityType::Flat && index < n; ++index) {
        AddTriangle(triangles, rings.IndexAt(0, index + 1), rings.IndexAt(0, index), 0);
    }
    const int topCenter = rings.IndexAt(last + 1, 0);
    for (int index = 0; topType_ == ExtremityType::Flat && index < n; ++index) {
        AddTriangle(triangles, topCenter, rings.IndexAt(last, index), rings.IndexAt(last, index + 1));
    }
    return triangles;
}

MeshDefinition CurvedFrustum::Dome(End end, std::span<const Vector3> tube) const {
    const int n = nCircleDivision_;
    const float t = end == End::Top ? 1 : 0;
    const int rimRow = n / 2;
    // The sphere does not leave this function, so its profile may call back.
    const auto profile = [this, t](Parameters ts) { return ExtremityProfile(ts[0], t); };
    // Only the rows from the pole to the rim are kept: with n = 12, rows 0 to 6 of 13.
    Sphere dome(n, 2 * rimRow + 1, 0, rimRow, std::make_shared<CustomParametricFunction>(profile));

    // Seen from behind, a ring with an odd number of points is half a step off.
    const float halfStep = 180 * RatioAround(n % 2, n);
    const Engine::Quaternion facing = end == End::Top
                                          ? Path().GetRotation(1) * Turn(startAngle_, Axes::Forward)
                                          : Path().GetInverseRotation(0) * Turn(startAngle_ + halfStep, -Axes::Forward);
    // The smaller of width and height sets how far the dome bulges. A width of 3 and a height of 2
    // give (4, 4, 6) before the scale.
    const Vector3 size = 2.0F * Vector3(height_, std::min(width_, height_), width_) * ScaleAt(t);
    dome.SetTransformMatrix(Engine::Trs(Path().GetPoint(t), facing * Turn(90, Axes::Right), size));

    std::vector<Vector3> vertices = dome.Vertices();
    // The rim takes the tube's own positions, so that no gap opens between them. The top ring is
    // read backwards from its start, the bottom ring forwards from half-way: with n = 12, column 1
    // is vertex 11 at the top and 7 at the bottom.
    for (int column = 0; column < n; ++column) {
        const int onTube = end == End::Top ? Rings().IndexAt(nLengthDivision_ - 1, n - column)
                                           : Rings().IndexAt(0, (n + 1) / 2 + column);
        vertices[column * (rimRow + 1) + rimRow] = tube[onTube];
    }
    return {std::move(vertices), dome.Triangles()};
}

}  // namespace Vellamir::Common
