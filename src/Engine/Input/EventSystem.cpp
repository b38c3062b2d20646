/*
 * Decides whether input reaches an object, and tracks which object has the keyboard. Both answers
 * rest on one state per run: the event systems in order of creation, and the focused object.
 */
#include "Engine/Input/EventSystem.h"

#include <utility>
#include <vector>

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Input/Dispatch.h"
#include "Engine/Input/IKeyboardHandler.h"
#include "Engine/Input/Press.h"

namespace Vellamir::Engine {
namespace {

struct State {
    std::vector<Handle<EventSystem>> systems;
    Handle<SceneObject> focused;
};

}  // namespace

Handle<EventSystem> EventSystem::Current() {
    auto& systems = PerRun<State>().systems;
    // Dead systems are dropped here, on the next question, so the last one left is the newest
    // alive.
    std::erase_if(systems, [](const auto& system) { return !system; });
    return systems.empty() ? nullptr : systems.back();
}

bool EventSystem::IsInputEnabled() {
    const Handle<EventSystem> current = Current();
    return current && current->IsActiveAndEnabled();
}

bool EventSystem::Reaches(const Handle<SceneObject>& object) {
    // Where nothing was hit, the input switch alone decides.
    return IsInputEnabled() || (object && object->GetInParents<IgnoresInputLock>());
}

Handle<SceneObject> EventSystem::PressTargetAt(Vector2 point) {
    const Handle<SceneObject> hit = HitTest(point);
    return Reaches(hit) ? Press::TargetOf(hit) : nullptr;
}

Handle<SceneObject> EventSystem::Focused() {
    return PerRun<State>().focused;
}

void EventSystem::SetFocused(Handle<SceneObject> object) {
    // Stored before anyone is told, so a handler that asks for the focus sees the new one.
    const Handle<SceneObject> previous = std::exchange(PerRun<State>().focused, object);
    if (previous == object) return;
    Dispatch::Send(previous, &IKeyboardHandler::OnFocusChanged, false, Dispatch::To::All);
    // The handler that lost the focus may have moved it on; this object must then not hear that it
    // has it.
    if (Focused() == object) Dispatch::Send(object, &IKeyboardHandler::OnFocusChanged, true);
}

void EventSystem::OnCreated() {
    PerRun<State>().systems.emplace_back(this);
}

}  // namespace Vellamir::Engine
