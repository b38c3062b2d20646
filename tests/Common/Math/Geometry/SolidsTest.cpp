/*
 * Checks generated solids against geometry known in advance: surfaces must be closed, face outward
 * and approach the exact volume as they get finer. A table pairs each solid with its true volume
 * and a builder, and two helpers measure open edges and signed volume on the finished mesh.
 * Further tests pin vertex and index counts, the rejection of impossible counts, and edits to
 * seams, patches and holes. Invalid counts are mostly reported when geometry is first read, not by
 * the constructor or setter.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Common/Math/Geometry/Curves/QuadraticBezier.h"
#include "Common/Math/Geometry/Meshes/Capsule.h"
#include "Common/Math/Geometry/Meshes/Cube.h"
#include "Common/Math/Geometry/Meshes/CurvedFrustum.h"
#include "Common/Math/Geometry/Meshes/CurvedPipe.h"
#include "Common/Math/Geometry/Meshes/DualGeodicSphere.h"
#include "Common/Math/Geometry/Meshes/Frustum.h"
#include "Common/Math/Geometry/Meshes/Gear.h"
#include "Common/Math/Geometry/Meshes/GeodicSphere.h"
#include "Common/Math/Geometry/Meshes/Icosahedron.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/Pipe.h"
#include "Common/Math/Geometry/Meshes/Sphere.h"
#include "Common/Math/Geometry/Meshes/SphereFromCube.h"
#include "Common/Math/Geometry/Meshes/Torus.h"
#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"
#include "Support/Near.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;
using enum ExtremityType;

/// The edges that stay unmatched once vertices at the same place are welded.
int OpenEdges(MeshDefinition& mesh) {
    const std::vector<Vector3> vertices = mesh.Vertices();
    std::vector<int> welded;
    for (const Vector3& vertex : vertices) {
        // Vertices within about 3e-5 of each other count as one. Each takes the index of the first
        // match, and the search cannot fail for a finite vertex because it matches itself.
        const auto same = [&](const Vector3& other) { return SquaredDistance(vertex, other) < 1e-9F; };
        welded.push_back(static_cast<int>(std::ranges::find_if(vertices, same) - vertices.begin()));
    }
    const std::vector<int> indices = mesh.Triangles();
    std::map<std::pair<int, int>, int> balance;
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        const int from = welded.at(indices[corner]);
        // The third corner of a triangle leads back to its first: corner 5 is followed by corner
        // 3.
        const int to = welded.at(indices[corner % 3 == 2 ? corner - 2 : corner + 1]);
        // An edge from 2 to 7 adds 1 and one from 7 to 2 takes 1 away, both under the key (2, 7).
        // Two neighbours wound the same way give 2 or -2 and count as open too. An edge welded to
        // a point adds 0.
        balance[std::minmax(from, to)] += (from < to) - (to < from);
    }
    return static_cast<int>(std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; }));
}

/// Positive when the faces point outward.
float Volume(MeshDefinition& mesh) {
    const std::vector<Vector3> corners = PositionsAt(mesh.Vertices(), mesh.Triangles());
    float volume = 0;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        // Each triangle spans a tetrahedron with the origin, and the signed volumes are added up.
        // The parts outside the solid cancel, but only if the surface is closed, so open edges are
        // checked separately.
        volume += glm::dot(corners[first], glm::cross(corners[first + 1], corners[first + 2])) / 6;
    }
    return volume;
}

CurvedFrustum Tube(int n, ExtremityType bottom, ExtremityType top, float radius = 1, const CurvePtr& curve = {}) {
    // A straight tube needs just two rings, whereas one along a curve gets n of them to follow the
    // bend.
    return {curve, nullptr, nullptr, radius, radius, 0, n, curve ? n : 2, bottom, top, true};
}

// One row of the table. The volume is the limit for ever finer divisions before any matrix is
// applied, and the builder hides the different mesh classes behind one function type.
struct Solid {
    std::string name;
    float volume;
    std::function<MeshDefinition(int n, const Matrix4& matrix)> build;

    template <class Make>
    Solid(std::string label, float trueVolume, Make make) : name(std::move(label)), volume(trueVolume) {
        // Captures the maker by copy, since the function outlives the constructor. The clone
        // carries the matrix and is handed back as a plain definition.
        build = [make](int n, const Matrix4& matrix) {
            auto mesh = make(n);
            mesh.SetTransformMatrix(matrix);
            return mesh.Clone();
        };
    }
};

std::vector<Solid> Solids() {
    // A sphere of diameter 1, and below it a cylinder of diameter and height 1. Most rows are put
    // together from these two.
    constexpr float Ball = Pi / 6;
    constexpr float Cylinder = Pi / 4;
    constexpr Vector3 One(1);
    const auto bend =
        std::make_shared<QuadraticBezier>(Vector3(0), Vector3(0, 0, 2), Vector3(3, 0, 3), Vector3(1, 0, 3));
    // Has to run before the table is built, because some of the volumes multiply by the measured
    // length.
    bend->ComputeLength();
    // The volumes are worked out by hand. The pipe is Pi * (0.25 - 0.16); the slanted capsule runs
    // from (1, 0, 0) to (3, 1, 2), a length of 3, hence three cylinders and a ball. The cut
    // cylinder keeps three quarters of its disc, 1.5 * Pi / 8, plus the triangle of 1 / 8 between
    // the centre and the cut.
    return {
        {"Cube", 1, [](int) { return Cube(); }},
        {"Icosahedron", 0.31702F, [](int) { return Icosahedron(); }},
        {"SubdividedCube", 1, [](int n) { return SubdividedCube({n, 3, n / 2}); }},
        {"SphereFromCube", Ball, [](int n) { return SphereFromCube(Vector3Int(n / 2)); }},
        {"Sphere", Ball, [](int n) { return Sphere(n, n); }},
        {"GeodicSphere", Ball, [](int n) { return GeodicSphere(n / 4); }},
        {"DualGeodicSphere", Ball, [](int n) { return DualGeodicSphere(n / 4); }},
        {"Cone", Cylinder / 6, [](int n) { return Frustum(n); }},
        {"Cylinder", Cylinder, [=](int n) { return Frustum(n, 20, 0, One); }},
        {"CutCylinder", (1.5F * Pi + 1) / 8, [=](int n) { return Frustum(4 * n, 0, n - 1, One); }},
        {"Wedge", Cylinder / 4, [=](int n) { return Frustum(4 * n, 0, 3 * n - 1, One); }},
        {"Pipe", Pi * 0.09F, [=](int n) { return Pipe(n, 0, 0.4F, 0.5F, One); }},
        {"Torus", Pi * Pi * 0.0225F, [](int n) { return Torus(0.5F, 0.15F, n + 1, n); }},
        {"Gear", Pi * 0.2025F, [](int n) { return Gear(n); }},
        {"CurvedPipe", Pi * 0.16F * bend->Length(),
         [=](int n) { return CurvedPipe(bend, {}, {}, 0.3F, 0.5F, 0, n, n); }},
        {"Capsule", 3 * Cylinder + Ball, [=](int n) { return Capsule({1, 0, 0}, {3, 1, 2}, One, One, n, 3, n / 2); }},
        {"UprightCapsule", Cylinder + Ball, [=](int n) { return Capsule({}, Axes::Up, One, One, n, 2, n / 2); }},
        {"BentTube", Cylinder * bend->Length(), [=](int n) { return Tube(n, Flat, Flat, 0.5F, bend); }},
        {"FlatRoundTube", Pi * 5 / 3, [](int n) { return Tube(n, Flat, Round); }},
        {"RoundFlatTube", Pi * 5 / 3, [](int n) { return Tube(n, Round, Flat); }},
        {"RoundTube", Pi * 7 / 3, [](int n) { return Tube(n, Round, Round); }},
    };
}

TEST(Solids, AreClosedFaceOutwardAndApproachTheirVolume) {
    // Stretching x by 2 doubles a volume while turning and moving keep it, hence the factor 2
    // below. The uneven scale also shows whether normals and winding hold up under a general
    // matrix.
    const Matrix4 doubled = Trs({1, -2, 0.5F}, Turn(40, glm::normalize(Vector3(1, 2, 3))), {2, 1, 1});
    for (const Solid& solid : Solids()) {
        float error = 1;
        // Some builders divide n by 2 or 4, so 4 and 7 can give the same mesh. The small slack on
        // the error lets such a repeat pass, as well as shapes that are exact from the start.
        for (const int n : {4, 7, 14, 29}) {
            SCOPED_TRACE(solid.name + " at " + std::to_string(n));
            MeshDefinition mesh = solid.build(n, doubled);
            ASSERT_NO_THROW(mesh.GenerateMesh());
            EXPECT_EQ(OpenEdges(mesh), 0);
            // An inside-out solid has a negative volume, which makes the ratio about -1 and the
            // error about 2. That fails against the starting error of 1.
            const float finer = std::abs(Volume(mesh) / (2 * solid.volume) - 1);
            EXPECT_LT(finer, error + 1e-4F);
            error = finer;
        }
        EXPECT_LT(error, 0.025F) << solid.name;
    }
}

TEST(Solids, HaveTheirSizes) {
    // The second number counts indices, so the torus with 288 vertices and two triangles for each
    // has 288 * 6 = 1728.
    const auto size = [](auto mesh) { return std::pair(mesh.NVertex(), mesh.NTriangle()); };
    EXPECT_EQ(size(Sphere()), std::pair(100, 540));
    EXPECT_EQ(size(Pipe()), std::pair(48, 288));
    EXPECT_EQ(size(Torus()), std::pair(288, 1728));
    EXPECT_EQ(size(Gear(8)), std::pair(66, 384));
    EXPECT_EQ(size(GeodicSphere(2)), std::pair(120, 240));
    // One division per side is raised to the minimum of two: six faces with four vertices and two
    // triangles each.
    EXPECT_EQ(size(SubdividedCube({1, 1, 1})), std::pair(24, 36));
    EXPECT_EQ(size(Tube(4, Flat, Flat)), std::pair(10, 48));
    for (int quality = 0; quality < 8; ++quality) {
        // Quality 1 gives 4 here, hence 282 vertices and 846 indices. The cell count must lead
        // back to the same quality.
        const int squared = (quality + 1) * (quality + 1);
        EXPECT_EQ(size(DualGeodicSphere(quality)), std::pair(70 * squared + 2, 210 * squared + 6));
        EXPECT_EQ(DualGeodicSphere::CellNumberToQuality(DualGeodicSphere(quality).NCell()), quality);
    }
}

TEST(Solids, RefuseCountsThatMakeNoShape) {
    EXPECT_THROW(Sphere(10, 10, 11).Vertices(), OutOfRangeError);
    EXPECT_THROW(Frustum(4, 0, 5).Triangles(), OutOfRangeError);
    EXPECT_THROW(Torus(1, 1, 0, 0).Triangles(), OutOfRangeError);
    Capsule capsule({}, Axes::Forward, Vector3(1), Vector3(1));
    // The setter accepts the value, and the error comes only when the vertices are built.
    capsule.SetNDivisionToSkip(2);
    EXPECT_THROW(capsule.Vertices(), OutOfRangeError);

    Sphere sphere;
    sphere.SetNVerticalDivisionToSkip(9);
    // This setter limits the value instead: 9 is stored as 4.
    EXPECT_EQ(sphere.NVerticalDivisionToSkip(), 4);
}

TEST(CurvedFrustum, OpeningItsSeamKeepsEditedVertices) {
    CurvedFrustum tube = Tube(4, None, None);
    std::vector<Vector3> vertices = tube.Vertices();
    // A marker that regenerating the vertices would overwrite.
    vertices[0] = Vector3(9);
    tube.SetVertices(vertices);
    const std::vector<int> closed = tube.Triangles();
    // The last six indices are the cell that joins column 3 back to column 0.
    EXPECT_THAT(std::vector(closed.end() - 6, closed.end()), ElementsAre(3, 0, 7, 7, 0, 4));

    tube.SetIsClosed(false);
    // Opening removes only that cell: three of the four remain, with six indices each.
    EXPECT_EQ(tube.NTriangle(), 18);
    EXPECT_EQ(tube.Vertices(), vertices);
}

TEST(CurvedFrustum, ReadsAPatchAcrossItsSeam) {
    CurvedFrustum tube = Tube(12, Flat, None);
    tube.SetNLengthDivision(5);
    Vector3 position;
    Vector3 direction;
    // Three by three vertices centred on the seam, of which the eight on the rim are returned.
    EXPECT_EQ(tube.GetCylinderStartVerticesPosAndDirection(position, direction, 3, 0.5F, 0).size(), 8U);
    // The position is the mean of the rim: six vertices at 30 degrees to either side with x =
    // 0.866 and two at x = 1 give (5.196 + 2) / 8, about 0.9.
    EXPECT_TRUE(Near(position, {0.9F, 0, 0.5F}, 0.01F));
    EXPECT_TRUE(Near(direction, Axes::Right));
    // Six rings do not fit a tube that has five.
    EXPECT_THROW(tube.GetCylinderStartVerticesPosAndDirection(position, direction, 6, 0, 0), OutOfRangeError);
}

TEST(CurvedPipe, ItsProfileFollowsItsAngleAndOutlivesIt) {
    auto pipe = std::make_unique<CurvedPipe>();
    pipe->SetStartAngle(90);
    EXPECT_TRUE(Near(pipe->Vertices()[0], {0, 0.3F, 0}));
    const FunctionPtr profile = pipe->ProfileCurve();
    pipe.reset();
    // The result still points along y, as the angle of 90 requires, so the profile holds its own
    // copy of what it needs from the pipe.
    EXPECT_TRUE(Near(profile->GetValue({0, 0, 1, 1}), {0, 2, 0}));
}

TEST(SubdividedCube, KeepsAHoleInTheFaceItWasCutFrom) {
    SubdividedCube cube({4, 4, 4});
    // Leaves out the top face, so cutting a hole there is refused.
    cube.SetCloseUp(false);
    cube.SetTransformMatrix(Trs({10, 0, 0}));
    const PlaneChunkIn middle[] = {{2, 2, 1, 1}};
    EXPECT_THROW(cube.RemoveChunksAt(Face::UP, middle), InvalidOperationError);
    // The centroid includes the matrix: the right face is at 0.5, moved by 10.
    EXPECT_TRUE(Near(cube.RemoveChunksAt(Face::RIGHT, middle)[0].centroid, {10.5F, 0, 0}));

    EXPECT_EQ(cube.NVertex(), 5 * 16);
    // Five faces of nine cells, less the one cut out, with six indices each. The count also shows
    // that the hole survives the reads that follow the cut.
    EXPECT_EQ(cube.NTriangle(), (5 * 9 - 1) * 6);
    // The missing top leaves a rim of 4 * 3 edges, and the single-cell hole adds 4.
    EXPECT_EQ(OpenEdges(cube), 12 + 4);
}

}  // namespace
}  // namespace Vellamir::Common
