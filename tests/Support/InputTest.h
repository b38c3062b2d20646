#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

namespace Vellamir::Testing {

/// An `EngineTest` with a pointer. Every gesture goes through the real queue and hit-testing, in world units, and takes
/// a frame a step. A scene without an `EventSystem` gets one at the first press.
class InputTest : public EngineTest {
protected:
    void Down(Engine::Vector2 point, int pointerId = 0);
    void Move(Engine::Vector2 point, int pointerId = 0);
    void Up(Engine::Vector2 point, int pointerId = 0);

    void Tap(Engine::Vector2 point);
    /// In the middle of the object.
    void Tap(const Engine::SceneObject& object);
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 8);

    /// Whether the loop would sleep now.
    bool IsAtRest() const;
};

}  // namespace Vellamir::Testing
