/*
 * Builds gradient backgrounds in front of a camera and judges them mostly by the colours found in
 * screenshots, and otherwise by the transform or the mesh. The fixture owns one palette and one
 * camera, and each background it adds refers to both, so a test can change the picture from
 * outside through them. Sample points are given from the top left as ratios of the window, which
 * keeps them valid at any window size.
 */
#include <memory>

#include <gmock/gmock.h>

#include "Common/Background/GradientBackground.h"
#include "Common/Colors/ColorPalette.h"
#include "Engine/Device/Screen.h"
#include "Engine/Scene/Template.h"
#include "Engine/World/Camera.h"
#include "Engine/World/Mesh3D.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/Transform3D.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"
#include "Support/Screenshot.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using Settings = GradientBackground::Settings;
using Testing::Screenshot;

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

class GradientBackgroundTest : public Testing::EngineTest {
protected:
    GradientBackgroundTest() {
        Screen::SetPixelSize({150, 300});
        palette->colors = {Red, Green, Blue};
        camera.farClipPlane = 100;
    }

    // The palette is shared with the fixture rather than copied, so a later change to it reaches
    // the background. The gradient holds the same three colours as the palette but spaces them at
    // 0, 0.5 and 1; it matters for tests that leave useColorPalette out.
    GradientBackground& Add(Settings settings, float strength = 0) {
        const auto build = [&](SceneObject& root) {
            root.Add<MeshHolder>();
            root.Add<MeshRenderer>();
            auto& background = root.Add<GradientBackground>(settings);
            background.camera = camera;
            background.colorPalette = palette;
            background.gradient = Gradient({{0, Red}, {0.5F, Green}, {1, Blue}});
            background.strength = strength;
        };
        return Template("Backdrop", build).Instantiate<GradientBackground>();
    }

    /// From the top left, as ratios of the window.
    static Vector2 At(float x, float y) { return Screen::VisibleRect().PointAt({x, 1 - y}); }

    // Both members are initialised before the constructor body runs, which is why the body can
    // already fill the palette and set the far plane.
    std::shared_ptr<ColorPalette> palette = Asset::Create<ColorPalette>();
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(GradientBackgroundTest, BlendsDownTheScreenAndTurns) {
    auto& background = Add({.useColorPalette = true});
    const Screenshot upright;
    // Three palette colours sit at 0, 1/3 and 2/3 of the height, not at 0, 0.5 and 1. So green is
    // pure at 1/3, the middle of the screen is halfway from green to blue, and 0.9 lies past the
    // last key and stays blue.
    EXPECT_TRUE(upright.Shows(At(0.1F, 0.001F), Red));
    EXPECT_TRUE(upright.Shows(At(0.9F, 1.0F / 3), Green));
    EXPECT_TRUE(upright.Shows(At(0.5F, 0.5F), Lerp(Green, Blue, 0.5F)));
    EXPECT_TRUE(upright.Shows(At(0.5F, 0.9F), Blue));

    background.SetAngle(30);
    // The expected scale matches an area of 50 by 100, the 1:2 shape of the window, with each side
    // lengthened by the other times tan 30°: 50 + 57.735 = 107.735 and 100 + 28.868 = 128.868.
    // Without this margin the turned plane would leave corners bare.
    EXPECT_TRUE(Testing::Near(background.Get<Transform3D>()->localScale, {107.735F, 1, 128.868F}, 0.01F));
    background.SetAngle(180);
    EXPECT_TRUE(Screenshot().Shows(At(0.5F, 0.999F), Red));
}

TEST_F(GradientBackgroundTest, FixedBandsTakeTheColourOfOneOfTheirKeys) {
    auto& background = Add({.useColorPalette = true, .isFixed = true});
    const auto expectBands = [](Color top, Color middle, Color bottom) {
        const Screenshot shot;
        EXPECT_TRUE(shot.Shows(At(0.5F, 0.3F), top));
        EXPECT_TRUE(shot.Shows(At(0.5F, 0.5F), middle));
        EXPECT_TRUE(shot.Shows(At(0.5F, 0.7F), bottom));
    };
    // The expected colours are those of the next key down. With keys at 0, 1/3 and 2/3, the point
    // 0.3 takes green, 0.5 takes blue, and 0.7 is past the last key and keeps blue. Reversing
    // mirrors the keys to blue at 1/3, green at 2/3 and red at 1, which gives blue, green and red.
    expectBands(Green, Blue, Blue);
    background.SetReverseGradient(true);
    expectBands(Blue, Green, Red);
}

TEST_F(GradientBackgroundTest, RadialRunsFromTheCentreOut) {
    auto& background = Add({.gradientType = GradientType::RADIAL});
    EXPECT_TRUE(Screenshot().Shows(At(0.5F, 0.499F), Red));
    background.SetIsFixed(true);
    // The point at 0.3 is a fifth of the height from the centre and falls in the middle band; the
    // one at 0.1 is two fifths away and falls in the outer band.
    const Screenshot shot;
    EXPECT_TRUE(shot.Shows(At(0.5F, 0.3F), Green));
    EXPECT_TRUE(shot.Shows(At(0.5F, 0.1F), Blue));
}

TEST_F(GradientBackgroundTest, CoversEveryCornerAfterAResizeAndACameraMove) {
    // With a single colour, a corner that is not red can only be one the mesh fails to cover.
    palette->colors = {Red, Red};
    auto& background = Add({.useColorPalette = true, .nCircleDivision = 5}, 1);
    for (const GradientType type : {GradientType::LINEAR, GradientType::RADIAL}) {
        for (const float angle : {0.0F, 37.0F}) {
            background.SetGradientType(type);
            background.SetAngle(angle);
            for (const Vector2Int size : {Vector2Int(400, 60), Vector2Int(40, 300)}) {
                Screen::SetPixelSize(size);
                // The moves and turns add up over all eight rounds, so the background has to
                // follow an eye that is far from its starting pose, not just one small step.
                Transform3D& eye = Transform3D::Of(camera.Owner());
                eye.localPosition += Vector3(3, -2, 1);
                eye.localRotation *= Turn(25, glm::normalize(Vector3(1, 2, 3)));
                Step();
                const Screenshot shot;
                for (const Vector2 corner : CornersOf({Vector2(0.001F), Vector2(0.999F)})) {
                    EXPECT_TRUE(shot.Shows(At(corner.x, corner.y), Red)) << angle << ", " << size.x;
                }
            }
        }
    }
}

TEST_F(GradientBackgroundTest, WavesFadeTowardsTheCalmEnd) {
    const auto mesh = Add({.useColorPalette = true, .nPlaneDivision = 7}, 2).Get<MeshHolder>()->mesh;
    // These columns fall on whole coordinates of the noise, where it is one half.
    const float expected[] = {-0.5F * 2, -0.5F * 1.84375F, -1.5F / 6, 1.15625F / 6, 0.5F};
    // The factors 2, 1.84375, 1.5, 1.15625 and 1 fall along a smoothstep curve: a quarter of the
    // way down gives 2 - (3/16 - 2/64) = 1.84375. They scale the offsets -1/2, -1/2, -1/6, 1/6 and
    // 1/2. The index moves on by seven vertices to reach the same column in the next row.
    for (int row = 0; row < 5; ++row) EXPECT_NEAR(mesh->Vertices()[7 * row].z, expected[row], 1e-4) << row;
}

TEST_F(GradientBackgroundTest, RebuildsOnlyOnAChangeAndFollowsItsPaletteWhileActive) {
    auto& background = Add({.useColorPalette = true});
    // This is a reference to the holder's own field, while the next line copies its value.
    // Comparing the two later reveals whether the mesh was replaced.
    const auto& mesh = background.Get<MeshHolder>()->mesh;
    const auto first = mesh;
    background.SetAngle(0);
    Step();
    EXPECT_EQ(mesh, first);

    // No Step follows before the check, so the new colours have to arrive within SetColors itself.
    palette->SetColors({Green});
    EXPECT_THAT(mesh->Colors(), testing::Each(Green));
    background.SetEnabled(false);
    palette->SetColors({Blue});
    EXPECT_THAT(mesh->Colors(), testing::Each(Green));
}

}  // namespace
}  // namespace Vellamir::Common
