/*
 * Follows recipes from their settings to objects in a scene: the tubes and ribbons they build, the
 * component that rebuilds when a recipe or its holder changes, and the inflated outlines drawn
 * round a mesh. The fixture supplies a small tube recipe and the engine, whose steps drive the
 * rebuilding. Ownership matters throughout, as built objects and profiles must cope with a recipe,
 * mesh or holder that is gone.
 */
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Common/Math/Geometry/Meshes/Cube.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Outlines/MeshOutlineBuilder.h"
#include "Common/Math/Geometry/Outlines/OutlineBuilder.h"
#include "Common/Math/Geometry/Recipes/CurvedFrustumSettings.h"
#include "Common/Math/Geometry/Recipes/CurvedPlaneSettings.h"
#include "Common/Math/Geometry/Recipes/MeshDefinitionBuilder.h"
#include "Engine/Device/Screen.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Mesh3D.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/Transform3D.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"
#include "Support/Screenshot.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using Testing::Near;

class RecipesTest : public Testing::EngineTest {
protected:
    RecipesTest() {
        recipe->name = "Trunk";
        recipe->lengthDivision = 2;
    }

    // The reference points into the holder's mesh, so it must not be kept across a step that may
    // rebuild the object.
    static const Mesh3D& MeshOf(const SceneObject& object) { return *object.GetInChildren<MeshHolder>()->mesh; }

    // Held by a shared pointer so that a test can drop the recipe while something built from it
    // lives on.
    std::shared_ptr<CurvedFrustumSettings> recipe = Asset::Create<CurvedFrustumSettings>();
};

TEST_F(RecipesTest, AnOutlineShowsAsARimAroundTheMesh) {
    recipe->bottomType = recipe->topType = ExtremityType::Flat;
    recipe->hasOutline = true;
    recipe->outlineColor = Color::Hex(0xFF0000);
    const SceneObject& trunk = recipe->BuildTransform(Trs({0, 0, 5})).Owner();
    EXPECT_EQ(trunk.Name(), "Trunk");
    // As many vertices as indices means that no two triangles share a vertex, which gives flat
    // shading.
    EXPECT_EQ(MeshOf(trunk).Vertices().size(), MeshOf(trunk).Triangles().size());
    EXPECT_EQ(MeshOf(*trunk.Find("outline")).Vertices().size(), 18U);

    auto& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.orthographic = true;
    // Half the view is 9.6 units high and spans 960 screen units, so 100 of them make one world
    // unit. The probes therefore lie 0.3, 0.65 and 0.95 from the axis: on the tube, on the rim and
    // past it.
    camera.orthographicSize = 9.6F;
    Screen::SetPixelSize({270, 480});
    const Testing::Screenshot shot;
    EXPECT_TRUE(shot.Shows({540 + 30, 960}, Color::White()));
    EXPECT_TRUE(shot.Shows({540 + 65, 960}, recipe->outlineColor));
    EXPECT_FALSE(shot.Shows({540 + 95, 960}, recipe->outlineColor));
}

TEST_F(RecipesTest, AStartRingSurvivesTheBuildAfterAFlatBottomsCentre) {
    recipe->bottomType = ExtremityType::Flat;
    const std::vector<Vector3> ring{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    const auto mesh = recipe->BuildFromStartVertices(Identity, ring).GenerateMesh();
    // One centre for the flat bottom and two rings of three: 1 + 2 * 3 = 7. The centre comes
    // first, so the given ring occupies indices 1 to 3.
    ASSERT_EQ(mesh->Vertices().size(), 7U);
    EXPECT_EQ(mesh->Vertices()[0], Vector3(0));
    EXPECT_EQ(std::vector(&mesh->Vertices()[1], &mesh->Vertices()[4]), ring);
}

TEST_F(RecipesTest, TheNoiseProfileSwellsTheTubeAndIsNotCalledOnADeadRecipe) {
    recipe->noiseStrength = 1;
    // The tube's profile calls back into the recipe for its noise, but does not keep it alive.
    CurvedFrustum tube = recipe->BuildGeneric();
    EXPECT_TRUE(Near(tube.Vertices()[0], {0.75F, 0, 0}));
    recipe.reset();
    // Rebuilding evaluates the profile again, which must report the dropped recipe instead of
    // reading freed memory.
    EXPECT_THROW(tube.BuildVertices(), MissingObjectError);
}

TEST_F(RecipesTest, TheBuilderKeepsOneCopyUpToDateUntilItIsRemoved) {
    const auto ribbon = Asset::Create<CurvedPlaneSettings>();
    SceneObject& holder = SceneObject::Create("Holder");
    auto& builder = holder.Add<MeshDefinitionBuilder>();
    builder.settings = ribbon;
    Step();
    const auto first = builder.Last();
    Step();
    // The handle still holds after a second step, so a step without changes does not rebuild. A
    // handle turns false once its object is destroyed.
    ASSERT_TRUE(first && first->Find("gfx"));

    // Moving the holder counts as a change: the old copy is replaced, and the position is baked
    // into the new mesh's vertices.
    Transform3D::Of(holder).localPosition = {0, 7, 0};
    Step();
    EXPECT_FALSE(first);
    EXPECT_NEAR(MeshOf(*builder.Last()).GetBounds().Center().y, 7, 1e-4);

    ribbon->nRow = 1;
    ribbon->OnEdited();
    // Three steps with an invalid recipe log the error once, so a failed build is not retried
    // until the next edit.
    Step(3);
    EXPECT_EQ(log.Take("number of rows"), 1);
    ribbon->nRow = ribbon->nColumn = 2;
    ribbon->OnEdited();
    Step();
    // One cell, two triangles, each corner with its own vertex.
    EXPECT_EQ(MeshOf(*builder.Last()).Vertices().size(), 6U);

    holder.DestroyImmediate();
    // The recipe outlives the holder, so a subscription left behind would call into a destroyed
    // component.
    EXPECT_FALSE(ribbon->OnChanged.HasSubscribers());
}

TEST_F(RecipesTest, AnOutlineIsAnInflatedSiblingWhoseSplitCornersStayTogether) {
    SceneObject& rock = SceneObject::Create("Parent").AddChild("Rock");
    Transform3D::Of(rock).localPosition = {1, 2, 3};
    auto& holder = rock.Add<MeshHolder>();
    EXPECT_THAT([] { MeshOutlineBuilder().Build(); }, Testing::ThrowsWith("Cannot build without Mesh"));
    EXPECT_THAT([&] { OutlineBuilder(holder, 1).Build(); }, Testing::ThrowsWith("no shared mesh"));
    holder.mesh = Cube().GenerateMesh();
    // Gives each of the 12 triangles its own three vertices, 36 in all. Moving each one along its
    // own face normal would tear the corners apart.
    MeshTools::Split(*holder.mesh);

    const MeshHolder& outline = OutlineBuilder().SetMeshHolder(holder).SetSize(0.1F).Build();
    EXPECT_EQ(rock.Parent()->Find("Rock_outline").Get(), &outline.Owner());
    EXPECT_EQ(outline.Get<Transform3D>()->Position(), Vector3(1, 2, 3));
    // Still eight places for 36 vertices: those that started together were moved together.
    EXPECT_EQ(MeshTools::GroupByPosition(outline.mesh->Vertices()).size(), 8U);
    for (std::size_t index = 0; index < 36; ++index) {
        const Vector3 moved = outline.mesh->Vertices()[index];
        EXPECT_NEAR(glm::distance(moved, holder.mesh->Vertices()[index]), 0.1, 1e-5);
        // A corner of the unit cube is about 0.866 from the centre, so moving 0.1 straight outward
        // gives 0.966. The limit of 0.95 excludes a move along a single face normal.
        EXPECT_GT(glm::length(moved), 0.95F);
        // The normals point inward, so with back faces culled only the far side of the shell is
        // drawn, and it shows as a rim.
        EXPECT_LT(glm::dot(moved, outline.mesh->Normals()[index]), 0);
    }
}

}  // namespace
}  // namespace Vellamir::Common
