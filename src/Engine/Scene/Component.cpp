/*
 * Turns changes of a component's flags into calls of its hooks. Creation, enabling and removal all
 * end in `UpdateActivation`, which compares the state now due with the last one and calls a hook
 * only when they differ.
 */
#include "Engine/Scene/Component.h"

#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Scene/Stage.h"

namespace Vellamir::Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    UpdateActivation();
    if (owner_) owner_->InvalidateLayout();
}

void Component::Remove() {
    if (IsAlive()) Stage::Current().RemoveLater(*this);
}

void Component::StopAllRoutines() {
    for (const Routine& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::AdoptRoutine(Routine routine) {
    std::erase_if(routines_, [](const Routine& earlier) { return !earlier.IsRunning(); });
    routines_.push_back(std::move(routine));
}

void Component::Create() {
    if (removed_ || std::exchange(created_, true)) return;
    Stage::Current().Register(*this);
    Guarded([this] { OnCreated(); });
    UpdateActivation();
}

void Component::UpdateActivation() {
    const bool active = created_ && !removed_ && enabled_ && owner_ && owner_->IsActiveInScene();
    if (std::exchange(activated_, active) == active) return;
    // Asks the stage for a start only while `OnStarted` is still due.
    if (active && !started_) Stage::Current().startsPending_ = true;
    Guarded([&] { active ? OnActivated() : OnDeactivated(); });
}

void Component::NotifyRemoved() {
    if (std::exchange(removed_, true) || !created_) return;
    // With `removed_` already set this can only deactivate, so `OnDeactivated` comes before
    // `OnRemoved`.
    UpdateActivation();
    Guarded([this] { OnRemoved(); });
}

}  // namespace Vellamir::Engine
