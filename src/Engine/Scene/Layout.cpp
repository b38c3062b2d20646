/*
 * Collects the objects whose layout has changed and lays them out together in `Flush`. Each
 * pending object is first traced up to the outermost group it affects, and the resulting roots are
 * freed of repeats and of roots inside other roots. What remains is walked from parent to child,
 * once for each axis.
 */
#include "Engine/Scene/Layout.h"

#include <unordered_set>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
namespace {

struct State {
    std::vector<Handle<SceneObject>> pending;
    bool inPass = false;
};

/// Calls `visit` with each enabled controller of the object that is, or is not, a group.
template <class Visit>
void ForEachController(const SceneObject& object, bool groups, Visit visit) {
    // `Peek` remembers its answer, so an object without controllers costs no casts.
    if (!object.Peek<ILayoutController>()) return;
    for (const auto& component : object.Components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        if (controller && component->IsEnabled() && controller->ControlsChildren() == groups) visit(*controller);
    }
}

/// A change reaches up through every group that holds it.
SceneObject& OutermostAffected(SceneObject& object) {
    bool held = false;
    // Only an unbroken chain of groups counts: if the parent is a group but the grandparent is
    // not, the parent is the result.
    if (object.Parent()) ForEachController(*object.Parent(), true, [&](ILayoutController&) { held = true; });
    return held ? OutermostAffected(*object.Parent()) : object;
}

void Apply(const SceneObject& object, Axis axis) {
    if (!object.IsActiveInScene()) return;
    const auto apply = [axis](ILayoutController& controller) { controller.ApplyLayout(axis); };
    ForEachController(object, false, apply);
    ForEachController(object, true, apply);
    for (const auto& child : object.Children()) Apply(*child, axis);
}

}  // namespace

void Layout::Invalidate(SceneObject& object) {
    State& state = PerRun<State>();
    // Catches only immediate repeats, as when several properties of one object are set in a row;
    // `Flush` removes the others.
    if (state.inPass || (!state.pending.empty() && state.pending.back().Get() == &object)) return;
    state.pending.emplace_back(object);
}

void Layout::Flush() {
    State& state = PerRun<State>();
    if (state.inPass || state.pending.empty()) return;
    state.inPass = true;

    std::vector<const SceneObject*> roots;
    std::unordered_set<const SceneObject*> isRoot;
    for (const auto& object : std::exchange(state.pending, {})) {
        if (!object) continue;
        const SceneObject* root = &OutermostAffected(*object);
        if (isRoot.insert(root).second) roots.push_back(root);
    }
    for (const SceneObject* root : roots) {
        // A root below another root is skipped, because the walk from the upper one reaches it.
        const SceneObject* ancestor = root->Parent().Get();
        while (ancestor && !isRoot.contains(ancestor)) ancestor = ancestor->Parent().Get();
        if (ancestor) continue;
        // Guarded one by one, so an error in one root neither stops the others nor leaves `inPass`
        // set.
        Guarded([root] {
            Apply(*root, Axis::Horizontal);
            Apply(*root, Axis::Vertical);
        });
    }
    state.inPass = false;
}

}  // namespace Vellamir::Engine
