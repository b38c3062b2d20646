/*
 * Runs component callbacks and carries out destruction in two steps. Ending a component switches
 * it off at once but buries its memory, so code still running inside it or pointing to it stays
 * valid until `Sweep`. `Sweep` first works through the requested removals, then drops dead
 * components from the call list and frees what was buried.
 */
#include "Engine/Scene/Stage.h"

#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {

Stage& Stage::Current() {
    return PerRun<Stage>();
}

template <class Call>
void Stage::ForEachActive(Call call) {
    // By index, since a call may add components; those wait for the next round.
    for (std::size_t index = 0, count = components_.size(); index < count; ++index) {
        Component& component = *components_[index];
        // Checked just before the call, so a component ended earlier in the same round is skipped.
        if (component.activated_) Guarded([&] { call(component); });
    }
}

bool Stage::StartNew() {
    if (!std::exchange(startsPending_, false)) return false;
    bool startedAny = false;
    // Repeats until a pass starts nothing. If A adds an active B while starting, the first pass
    // starts A, the second B, and the third ends the loop.
    for (bool again = true; std::exchange(again, false);) {
        ForEachActive([&](Component& component) {
            // Marked before `OnStarted`, so one that throws is not started again.
            if (std::exchange(component.started_, true)) return;
            again = startedAny = true;
            component.OnStarted();
        });
    }
    return startedAny;
}

void Stage::CallFrame() {
    ForEachActive([](Component& component) {
        if (component.started_) component.OnFrame();
    });
}

void Stage::CallLateFrame() {
    ForEachActive([](Component& component) {
        if (component.started_) component.OnLateFrame();
    });
}

void Stage::CallAppPause(bool paused) {
    ForEachActive([paused](Component& component) { component.OnAppPause(paused); });
}

void Stage::CallAppFocus(bool focused) {
    ForEachActive([focused](Component& component) { component.OnAppFocus(focused); });
}

void Stage::CallAppQuit() {
    ForEachActive([](Component& component) { component.OnAppQuit(); });
}

void Stage::Register(Component& component) {
    components_.push_back(&component);
}

void Stage::End(const std::shared_ptr<Component>& component) {
    component->removed_ = true;
    component->activated_ = false;
    component->owner_ = {};
    component->EndLife();
    Bury(component);
}

void Stage::Sweep() {
    // Callbacks may ask for more destruction, so each list is swapped out before it is walked and
    // the loop goes on until both stay empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const auto& handle : std::exchange(doomedComponents_, {})) {
            if (handle) handle->NotifyRemoved();
            // Asked again, because the notification itself may have ended the component.
            if (!handle) continue;
            const auto component = std::static_pointer_cast<Component>(handle->shared_from_this());
            component->Owner().Detach(*component);
            End(component);
        }
        for (const auto& object : std::exchange(doomedObjects_, {})) {
            if (object) object->DestroyImmediate();
        }
    }
    while (!buried_.empty()) {
        // The list holds raw pointers, so the dead must leave it before their memory goes.
        // Destructors may bury more, hence the loop.
        std::erase_if(components_, [](const Component* component) { return !component->IsAlive(); });
        const auto released = std::exchange(buried_, {});
    }
}

void Stage::DestroySceneRoots() {
    // A copy, since destroying a root alters `roots_`. A root in it may have gained a parent by
    // the time its turn comes.
    for (const auto& root : std::vector(roots_)) {
        if (!root->keptAcrossScenes_ && !root->Parent()) root->DestroyImmediate();
    }
}

void Stage::DropAll() {
    for (const auto& root : std::exchange(roots_, {})) {
        root->EndSubtree();
        Bury(root);
    }
    Sweep();
}

}  // namespace Vellamir::Engine
