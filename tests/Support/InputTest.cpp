/*
 * Turns gestures into queued pointer events, with an engine step after each one, so that the game
 * handles every event in a frame of its own. Tap and Drag are built from Down, Move and Up.
 */
#include "Support/InputTest.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"

namespace Vellamir::Testing {

using namespace Engine;

void InputTest::Down(Vector2 point, int pointerId) {
    if (!EventSystem::Current()) SceneObject::Create("EventSystem").Add<EventSystem>();
    Input::QueuePointerDown(point, pointerId);
    Step();
}

void InputTest::Move(Vector2 point, int pointerId) {
    Input::QueuePointerMove(point, pointerId);
    Step();
}

void InputTest::Up(Vector2 point, int pointerId) {
    Input::QueuePointerUp(point, pointerId);
    Step();
}

void InputTest::Tap(Vector2 point) {
    Down(point);
    Up(point);
}

void InputTest::Tap(const SceneObject& object) {
    Tap(object.WorldBounds().Center());
}

void InputTest::Drag(Vector2 from, Vector2 to, int frames) {
    Down(from);
    // Starts at 1, because Down has already pressed at `from`. With 8 frames the moves go from 1/8
    // of the way to `to` itself, and the whole drag takes 10 steps.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Up(to);
}

bool InputTest::IsAtRest() const {
    return runtime->IdleTime() > Seconds::zero();
}

}  // namespace Vellamir::Testing
