/*
 * Drives simulated pointers through the event system and checks which object receives each press,
 * drag and release. A recording panel lies beneath a button, so a call that the button does not
 * take shows up in the panel's log. Events start at the topmost graphic under the pointer and
 * climb to the nearest ancestor that handles them. Presses and drags are resolved separately,
 * which is why a drag can go to the panel after the button took the press.
 */
#include <string>
#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/TouchArea.h"
#include "Support/InputTest.h"

namespace Vellamir::Engine {
namespace {

struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler {
    void OnPointerDown(const PointerEvent& event) override { calls += "down" + std::to_string(event.pointerId) + " "; }
    void OnPointerUp(const PointerEvent& event) override { calls += event.cancelled ? "cancel " : "up "; }
    void OnBeginDrag(const PointerEvent&) override { calls += "begin "; }
    void OnDrag(const PointerEvent&) override { calls += "drag "; }
    void OnEndDrag(const PointerEvent&) override { calls += "end "; }

    // Empties the log as well, so each check covers only the calls since the previous one.
    std::string Take() { return std::exchange(calls, {}); }
    std::string calls;
};

// The panel covers 0 to 500 and the button 0 to 200 on both axes, so these points hit the button,
// the bare panel and neither.
constexpr Vector2 OnButton{100, 100};
constexpr Vector2 OnPanel{400, 400};
constexpr Vector2 Outside{900, 900};

/// A panel that records, with a button whose graphic is on a child.
class InputDispatchTest : public Testing::InputTest {
protected:
    InputDispatchTest() {
        // The button itself gets no touch area, only its stretched child does, so a click proves
        // that the press travelled up from the child.
        panel.Add<TouchArea>();
        button.Owner().AddChild("Face").Stretch().Add<TouchArea>();
        button.Clicked.Subscribe([this] { ++clicks; });
    }

    EventSystem& system = SceneObject::Create("EventSystem").Add<EventSystem>();
    SceneObject& panel = SceneObject::Create("Panel").Place(Anchor::BottomLeft, {}, {500, 500});
    Recorder& recorder = panel.Add<Recorder>();
    Button& button = panel.AddChild("Button").Place(Anchor::BottomLeft, {}, {200, 200}).Add<Button>();
    int clicks = 0;
};

TEST_F(InputDispatchTest, ATapBubblesToTheNearestHandlerAndSurvivesAWobble) {
    Down(OnButton);
    EXPECT_TRUE(button.IsPressed());
    // One unit short of the threshold, so the movement still counts as part of a tap.
    Move(OnButton + Vector2(EventSystem::DragThreshold - 1, 0));
    Up(OnButton);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.Take(), "");
}

TEST_F(InputDispatchTest, ADragAroundAButtonCancelsItsClick) {
    Down(OnButton);
    Move(OnButton + Vector2(40, 0));
    EXPECT_FALSE(button.IsPressed());
    Up(OnButton + Vector2(40, 0));
    EXPECT_EQ(clicks, 0);
    // The panel gets the drag but neither down nor up, because the button had already taken the
    // press.
    EXPECT_EQ(recorder.Take(), "begin drag end ");
}

TEST_F(InputDispatchTest, AButtonClicksOnlyWhenReleasedOverIt) {
    // With the recorder off no ancestor takes the drag, so moving 80 units along each axis inside
    // the button still clicks. In the previous test 40 units were enough to cancel.
    recorder.SetEnabled(false);
    Drag(OnButton, Outside);
    Drag(OnPanel, OnButton);
    EXPECT_EQ(clicks, 0);
    Drag(OnButton, {180, 180});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputDispatchTest, ThePressedObjectIsDraggedFromTheFirstPixelAndBeyondItsEdge) {
    Down(OnPanel);
    Move(OnPanel + Vector2(1, 0));
    // The pressed object handles drags itself, so there is no tap to protect and one unit starts
    // the drag.
    EXPECT_EQ(recorder.Take(), "down0 begin drag ");
    Up(Outside);
    // The release point differs from the last move, so a final drag is delivered first; up then
    // comes before end.
    EXPECT_EQ(recorder.Take(), "drag up end ");
    EXPECT_EQ(Input::PointerPosition(), Outside);
}

TEST_F(InputDispatchTest, ALockOrALostFocusStillReleasesButNeverClicks) {
    Down(OnPanel);
    Down(OnButton, 1);
    // Both pointers are down when the system is disabled. The panel must get a cancelled release
    // and the button must let go, so neither stays stuck as pressed.
    system.SetEnabled(false);
    Up(Outside);
    Up(OnButton, 1);
    EXPECT_EQ(recorder.Take(), "down0 cancel ");
    EXPECT_FALSE(button.IsPressed());

    // This press arrives while input is locked, so its release after unlocking must not click.
    Down(OnButton);
    system.SetEnabled(true);
    Up(OnButton);

    Down(OnButton);
    Input::QueueFocusLost();
    Step();
    EXPECT_FALSE(button.IsPressed());
    Up(OnButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputDispatchTest, WithoutMultiTouchASecondFingerIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    // The first finger down wins whatever its id: pointer 1 holds the panel, so the tap by pointer
    // 0 is ignored.
    Down(OnPanel, 1);
    Tap(OnButton);
    EXPECT_EQ(clicks, 0);
    Up(OnPanel, 1);
    EXPECT_EQ(recorder.Take(), "down1 up ");
}

TEST_F(InputDispatchTest, AHandlerMayLockInputDestroyItselfOrThrow) {
    button.Clicked.Subscribe([this] {
        system.SetEnabled(false);
        button.Owner().DestroyImmediate();
        throw Error("bang");
    });
    // Both taps are queued before a single step, so the second is handled after the first has
    // already locked input and destroyed the button. It must neither click nor fall through to the
    // panel.
    for (int tap = 0; tap < 2; ++tap) {
        Input::QueuePointerDown(OnButton);
        Input::QueuePointerUp(OnButton);
    }
    Step();
    EXPECT_EQ(clicks, 1);
    // The exception ends up in the log once instead of escaping from the step.
    EXPECT_EQ(log.Take("bang"), 1);
    EXPECT_EQ(recorder.Take(), "");
}

TEST_F(InputDispatchTest, ButtonAtAgreesWithARealTap) {
    // Compares the lookup with the result of a real tap, so the two cannot drift apart. Each
    // obstacle is undone before the next is added, so a failure points to one cause.
    const auto expectPressable = [this](bool pressable, const char* situation) {
        clicks = 0;
        EXPECT_EQ(Button::At(OnButton) == Handle(button), pressable) << situation;
        Tap(OnButton);
        EXPECT_EQ(clicks, pressable) << situation;
    };
    expectPressable(true, "plain");
    button.SetInteractable(false);
    expectPressable(false, "not interactable");
    button.SetInteractable(true);
    panel.Add<CanvasGroup>().SetInteractable(false);
    expectPressable(false, "in a group that is off");
    panel.Get<CanvasGroup>()->SetInteractable(true);
    system.SetEnabled(false);
    expectPressable(false, "locked");
    system.SetEnabled(true);
    SceneObject::Create("Cover").Stretch().Add<TouchArea>();
    expectPressable(false, "covered");
    // Even a button that cannot be pressed keeps the tap from reaching the panel behind it.
    EXPECT_EQ(recorder.Take(), "");
}

}  // namespace
}  // namespace Vellamir::Engine
