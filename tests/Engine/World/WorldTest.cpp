#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Device/Screen.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Mesh3D.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/SpriteRenderer.h"
#include "Engine/World/Transform3D.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"
#include "Support/Screenshot.h"

namespace Vellamir::Engine {
namespace {

using Testing::Near;
using Testing::Screenshot;

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Vector2 Middle{540, 960};

class WorldTest : public Testing::EngineTest {
protected:
    WorldTest() { Screen::SetPixelSize({270, 480}); }

    /// Triangles of three vertices each, the first red and the others green.
    static MeshRenderer& Show(const std::vector<Vector3>& corners) {
        std::vector<int> indices;
        std::vector<Color> colors;
        for (int index = 0; index < std::ssize(corners); ++index) {
            indices.push_back(index);
            colors.push_back(index < 3 ? Red : Green);
        }
        SceneObject& object = SceneObject::Create("Mesh");
        Mesh3D& mesh = *(object.Add<MeshHolder>().mesh = std::make_shared<Mesh3D>());
        mesh.SetVertices(corners);
        mesh.SetTriangles(indices);
        mesh.SetColors(colors);
        return object.Add<MeshRenderer>();
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(WorldTest, NearerFacesCoverFurtherOnesAndTheInterfaceCoversAll) {
    auto& panel = SceneObject::Create("Panel").Add<Graphic>();
    Show({{-1, -1, 4}, {0, 1, 4}, {1, -1, 4}, {-9, -9, 6}, {0, 9, 6}, {9, -9, 6}});
    EXPECT_TRUE(Screenshot().Shows(Middle, Color::White()));
    panel.SetEnabled(false);
    EXPECT_TRUE(Screenshot().Shows(Middle, Red));
    camera.nearClipPlane = 5;
    EXPECT_TRUE(Screenshot().Shows(Middle, Green));
}

TEST_F(WorldTest, AFloorThatRunsBehindTheCameraIsClippedAndShowsFromAboveAlone) {
    MeshRenderer& floor = Show({{-99, -1, -50}, {0, -1, 200}, {99, -1, -50}});
    EXPECT_TRUE(Screenshot().Shows({540, 100}, Red));
    EXPECT_FALSE(Screenshot().Shows({540, 1800}, Red));

    Transform3D::Of(camera.Owner()).localPosition.y = -2;
    EXPECT_FALSE(Screenshot().Shows({540, 1800}, Red));
    floor.material.doubleSided = true;
    EXPECT_TRUE(Screenshot().Shows({540, 1800}, Red));
}

TEST_F(WorldTest, ASpriteIsAsLargeAsItsPixelsPerUnitSay) {
    camera.orthographic = true;
    camera.orthographicSize = 9.6F;
    auto& renderer = SceneObject::Create("Sprite").Add<SpriteRenderer>();
    Transform3D::Of(renderer.Owner()).localPosition.z = 5;
    renderer.sprite = "icon:circle";
    renderer.SetColor(Red);
    renderer.pixelsPerUnit = renderer.sprite.NaturalSize().x / 4;
    const Screenshot shot;
    EXPECT_TRUE(shot.Shows(Middle + Vector2(140, 0), Red));
    EXPECT_FALSE(shot.Shows(Middle + Vector2(160, 160), Red));
}

TEST_F(WorldTest, ATransformKeepsItsPlaceUnderANewParent) {
    auto& parent = SceneObject::Create("Parent").Add<Transform3D>();
    parent.localPosition = {1, 2, 3};
    parent.localRotation = Turn(90, Axes::Up);
    parent.localScale = Vector3(2);
    auto& child = SceneObject::Create("Child").Add<Transform3D>();
    child.localPosition = {5, 2, 3};
    child.SetParent(parent.Owner().AddChild("Without a transform"));

    EXPECT_TRUE(Near(child.localPosition, {0, 0, 2}));
    EXPECT_TRUE(Near(child.Forward(), Axes::Forward));
    EXPECT_TRUE(Near(TransformPoint(child.LocalToWorld(), Axes::Up), {5, 3, 3}));
}

}  // namespace
}  // namespace Vellamir::Engine
