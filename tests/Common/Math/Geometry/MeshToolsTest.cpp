/*
 * Checks how mesh definitions are built, changed, cut, merged and turned into meshes. A definition
 * makes its vertices and triangles when they are read and marks them dirty when a setting changes,
 * so several tests read a value just to force a build. Colors and uv are optional channels that
 * have to match the vertex count, and operations that change this count must extend or drop them.
 * NTriangle counts indices, three to a triangle.
 */
#include <vector>

#include <gmock/gmock.h>

#include "Common/Colors/ColorPalette.h"
#include "Common/Math/Geometry/Meshes/Circle.h"
#include "Common/Math/Geometry/Meshes/CurvedPlane.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/Plane.h"
#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"
#include "Support/Near.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Near;

// The corners are fixed at (0, 0), (0, 1) and (1, 0) in x and z, and only their heights vary. In
// the order 0, 1, 2 the face looks up.
MeshDefinition Triangle(float y0, float y1, float y2) {
    return {{{0, y0, 0}, {0, y1, 1}, {1, y2, 0}}, {0, 1, 2}};
}

TEST(MeshDefinition, RebuildsOnlyWhatAChangeInvalidates) {
    Plane plane(2, 2);
    EXPECT_THAT(plane.Triangles(), ElementsAre(2, 1, 0, 1, 2, 3));
    // Called for its effect: reading builds the vertices, so that the dirty checks below start
    // from a clean state.
    plane.Vertices();
    // One row is too few for a plane, and the setter leaves the definition as it was, so nothing
    // needs a rebuild.
    plane.SetNRow(1);
    EXPECT_FALSE(plane.AreVerticesDirty() || plane.AreTrianglesDirty());

    plane.SetTransformMatrix(Trs(Axes::Right));
    EXPECT_FALSE(plane.AreTrianglesDirty());
    EXPECT_TRUE(Near(plane.Clone().Vertices()[3], {1.5F, 0, 0.5F}));
    // Applies the matrix once more to vertices that already carry it: x goes from 0.5 to 1.5 on
    // the normal build and to 2.5 here.
    plane.ForceTransform();
    EXPECT_TRUE(Near(plane.Vertices()[3], {2.5F, 0, 0.5F}));
    EXPECT_EQ(plane.uv[3], Vector2(1));
}

TEST(MeshDefinition, GeneratesAMeshThatFitsItsIndices) {
    Plane plane(2, 2);
    // Three colors for four vertices do not fit, so the mesh is generated without any instead of
    // failing.
    plane.colors.resize(3);
    const auto mesh = plane.GenerateMesh(false, true);
    EXPECT_THAT(mesh->Colors(), IsEmpty());
    EXPECT_THAT(mesh->Normals(), Each(Axes::Up));
    EXPECT_THAT(mesh->Tangents(), Each(Vector4(1, 0, 0, -1)));
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(1, 0, 1));
    // After a call with true as second argument the definition cannot generate again.
    EXPECT_THROW(plane.GenerateMesh(), InvalidOperationError);

    // 65536 vertices are one more than 65535, and are accepted only when the first argument is
    // true.
    MeshDefinition large(std::vector(65536, Vector3{}), {0, 1, 65535});
    EXPECT_THROW(large.GenerateMesh(false), OutOfRangeError);
    EXPECT_NO_THROW(large.GenerateMesh(true));
    EXPECT_THROW(Plane(1, 5).GenerateMesh(), OutOfRangeError);
}

TEST(FlatMeshes, FaceUp) {
    Circle circle(4, 2);
    EXPECT_EQ(circle.NTriangle(), 48);
    EXPECT_TRUE(Near(circle.Vertices()[3], {0, 0, 0.25F}));
    CurvedPlane ribbon(nullptr, nullptr, nullptr, 3, 2);
    EXPECT_TRUE(Near(ribbon.Vertices().back(), {5, 0, 6}));
    for (const auto& mesh : {circle.GenerateMesh(), ribbon.GenerateMesh()}) {
        for (const Vector3& normal : mesh->Normals()) EXPECT_TRUE(Near(normal, Axes::Up));
    }
}

TEST(Plane, RemovesChunksInsideItself) {
    Plane plane(10, 10);
    // Each chunk is 3 by 3 vertices, hence 2 by 2 cells, the first starting at row and column 1,
    // the second at 2. They share one cell, so 4 + 4 - 1 = 7 of the 81 cells go. The indices
    // returned walk round the rim and leave out the middle vertex, 22.
    const PlaneChunkIn overlapping[] = {{3, 3, 1, 1}, {3, 3, 2, 2}};
    EXPECT_THAT(plane.RemoveChunks(overlapping)[0].indices, ElementsAre(11, 12, 13, 23, 33, 32, 31, 21));
    EXPECT_EQ(plane.NTriangle(), 6 * (81 - 7));

    // The arguments are shares of the plane. 0.4 of ten columns is 4, a height of 0 is raised to
    // the smallest patch of 2 rows, and position 1 pushes the patch to the far side, so it starts
    // at column 10 - 4 = 6.
    EXPECT_THAT(plane.RemoveChunkAndGetIndexes(0.4F, 0, 1, 0), ElementsAre(6, 7, 8, 9, 19, 18, 17, 16));
    EXPECT_THAT(plane.RemoveChunk({5, 5, 3, 3}).indices, ElementsAre(0, 1, 11, 10));
    // Four vertices starting at 7 would need index 10, one past the last.
    const PlaneChunkIn outside[] = {{4, 2, 7, 0}};
    EXPECT_THROW(plane.RemoveChunks(outside), OutOfRangeError);
}

TEST(MeshTools, SubdividesAndDropsTheChannelsThatNoLongerFit) {
    MeshDefinition mesh = Triangle(0, 0, 0);
    mesh.uv.resize(3);
    MeshTools::Subdivide(mesh, 2);
    // Two steps per edge make rows of 3, 2 and 1 vertices and four triangles. Vertex 4 is the
    // midpoint of the long side, and the three uv no longer match six vertices.
    EXPECT_THAT(mesh.Triangles(), ElementsAre(0, 1, 3, 1, 2, 4, 3, 1, 4, 3, 4, 5));
    EXPECT_EQ(mesh.Vertices()[4], Vector3(0.5F, 0, 0.5F));

    mesh.SetColor(Color::Black());
    // Gives each corner a vertex of its own, 4 * 3 = 12, and copies the colors along.
    MeshTools::HardenEdge(mesh);
    EXPECT_EQ(mesh.NVertex(), 12);
    EXPECT_EQ(mesh.colors.size(), 12U);
    EXPECT_THAT(mesh.uv, IsEmpty());
}

TEST(MeshTools, MergesAndEmptiesItsSources) {
    MeshDefinition triangle = Triangle(0, 0, 0);
    triangle.SetColor(Color::White());
    Plane plane(2, 2);
    MeshDefinition merged = MeshTools::Merge({&triangle, &plane});
    // The plane's own indices 2, 1, 0, 1, 2, 3 are shifted by the triangle's three vertices. A
    // source without colors is padded with clear ones, so that the channel still fits.
    EXPECT_THAT(merged.Triangles(), ElementsAre(0, 1, 2, 5, 4, 3, 4, 5, 6));
    EXPECT_EQ(merged.colors[2], Color::White());
    EXPECT_EQ(merged.colors[3], Color::Clear());
    EXPECT_EQ(merged.uv[6], Vector2(1));
    EXPECT_EQ(triangle.NVertex() + plane.NVertex(), 0);
    EXPECT_THAT([] { MeshTools::Merge({}); }, Testing::ThrowsWith("Need at least 1 MeshDefininitions"));
}

TEST(MeshTools, FindsTheBoundary) {
    using Edge = MeshTools::Edge;
    // The side between 1 and 2 is used by both triangles and drops out. The others keep the
    // direction in which their triangle runs through them.
    EXPECT_THAT(MeshTools::GetExternalEdges(std::vector{0, 1, 2, 2, 1, 3}),
                ElementsAre(Edge(0, 1), Edge(2, 0), Edge(1, 3), Edge(3, 2)));
    Plane plane(3, 4);
    // Of three rows of four, only the middle row has vertices off the rim: 4 + 1 and 4 + 2.
    EXPECT_THAT(MeshTools::GetInternalIndices(plane.Vertices(), plane.Triangles()), ElementsAre(5, 6));
}

TEST(MeshTools, TerracesASlopeIntoCapsAndWallsThatFaceDownhill) {
    ColorPalette palette;
    palette.colors = {Color::Black(), Color::Hex(0xFF0000), Color::White()};
    MeshDefinition slope = Triangle(1.5F, 2.5F, 0.5F);
    EXPECT_THROW(MeshTools::PlaneTerrace(slope, palette, 0, 0, 2), OutOfRangeError);
    EXPECT_THROW(MeshTools::PlaneTerrace(slope, palette, 1, 2, 2), OutOfRangeError);
    MeshTools::PlaneTerrace(slope, palette, 1, 0, 2);

    const auto mesh = slope.GenerateMesh();
    ASSERT_EQ(mesh->Colors().size(), 3U + 3 + 8 + 7);
    EXPECT_EQ(mesh->Colors()[6], palette.colors[1]);
    EXPECT_EQ(mesh->GetBounds().min.y, -1);
    EXPECT_EQ(mesh->GetBounds().max.y, 2);
    // Height rises by 1 along z and falls by 1 along x, so downhill is (1, 0, -1). A normal is
    // either that of a level cap or that of an upright wall; a slanted one would mean that part of
    // the slope was left.
    for (const Vector3& normal : mesh->Normals()) {
        EXPECT_TRUE(Near(normal, Axes::Up) || Near(normal, glm::normalize(Vector3(1, 0, -1))));
    }
}

}  // namespace
}  // namespace Vellamir::Common
