/*
 * Checks that the camera is fitted so that a zone of 1080 by 1920 pixels stays visible on the
 * screen, and that a sprite is scaled to match its depth. The fixture puts a camera and its
 * handler on one object and counts the fits; a change of screen size or setting takes effect in a
 * later Step.
 */
#include <gmock/gmock.h>

#include "Common/SafeZone/SafeResolution.h"
#include "Common/SafeZone/SafeZoneHandler.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Engine/World/Camera.h"
#include "Engine/World/SpriteRenderer.h"
#include "Engine/World/Transform3D.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

class SafeZoneTest : public Testing::EngineTest {
protected:
    SafeZoneTest() {
        Screen::SetPixelSize({500, 1000});
        handler.OnCameraSizeUpdated.Subscribe([this] { ++fits; });
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // Declared after camera, because its initialiser uses the camera's owner.
    SafeZoneHandler& handler = camera.Owner().Add<SafeZoneHandler>(
        SafeZoneHandler::Settings{.size = {1080, 1920}, .distance = 10, .resizeOnScreenResized = true});
    int fits = 0;
};

TEST_F(SafeZoneTest, AnOrthographicCameraIsRefittedOncePerResize) {
    camera.orthographic = true;
    Step();
    // The screen is half as wide as high, so a width of 1080 needs a height of 2160: half of that,
    // at 100 pixels a unit, is 10.8.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 10.8F);
    fits = 0;
    handler.SetDistance(3);
    Screen::SetPixelSize({1000, 500});
    Step(3);
    EXPECT_EQ(fits, 1);
    // On the wide screen the height decides instead: 1920 / 2 / 100 = 9.6.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.6F);

    handler.SetResizeOnScreenResized(false);
    Screen::SetPixelSize({500, 1000});
    Step();
    EXPECT_EQ(fits, 1);
}

TEST_F(SafeZoneTest, APerspectiveCameraJustSeesTheZoneAtItsDistance) {
    Step();
    // Half the zone's width is 5.4 units, which at distance 10 must land on the right edge of the
    // view, at 1.
    EXPECT_NEAR(camera.ViewToViewport({5.4F, 0, 10}).x, 1, 1e-5);

    const float fieldOfView = camera.fieldOfView;
    handler.Reset();
    handler.UpdateCameraSize();
    EXPECT_NEAR(camera.fieldOfView, fieldOfView, 1e-3);
    EXPECT_THROW(handler.SetDistance(0), OutOfRangeError);
}

TEST_F(SafeZoneTest, ASpriteGrowsWithItsDepth) {
    SceneObject& object = SceneObject::Create("Sprite");
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.pixelsPerUnit = 50;
    auto& transform = object.Add<Transform3D>();
    transform.localPosition = {3, 0, 20};
    auto& resolution = object.Add<SafeResolution>();
    resolution.scaleMultiplier = {1, 2, 3};
    Step();
    EXPECT_EQ(transform.localScale, Vector3(1));

    resolution.nearestCameraPlane = Transform3D::Of(camera.Owner());
    Step();
    // A depth of 20 over the zone's distance of 10 doubles the multiplier. The offset of 3 in x
    // plays no part.
    EXPECT_TRUE(Testing::Near(transform.localScale, {2, 4, 6}));
    renderer.sprite = "coin";
    Step();
    // With a sprite set, pixelsPerUnit counts: at 50 instead of 100 the picture is twice as large,
    // so the scale is halved.
    EXPECT_TRUE(Testing::Near(transform.localScale, {1, 2, 3}));
}

}  // namespace
}  // namespace Vellamir::Common
