#pragma once

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::Engine {

/// A behaviour of a scene object, made with `SceneObject::Add`. It overrides the calls it needs; an error that leaves
/// one is logged.
class Component : public Object {
public:
    /// The object it is on. Throws once the component is dead, and in its constructor.
    SceneObject& Owner() const { return *owner_; }

    template <class T>
    Handle<T> Get() const {
        return Owner().Get<T>();
    }
    Vector2 WorldPosition() const { return Owner().WorldPosition(); }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Alive, created, enabled and on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return activated_; }

    /// Removes this component alone, at the end of the frame. To remove its object, use `Owner().Destroy()`.
    void Remove();

    void StopAllRoutines();
    /// For `Routine`.
    void AdoptRoutine(Routine routine);

protected:
    /// Once, active or not, when its template has finished building, or inside `Add` when there is no template.
    virtual void OnCreated() {}
    /// Each time it becomes active and enabled.
    virtual void OnActivated() {}
    /// Once, before its first `OnFrame` or `OnLateFrame`.
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDeactivated() {}
    /// Everything that is being destroyed with it is still alive here.
    virtual void OnRemoved() {}
    /// Its object has a new parent.
    virtual void OnParentChanged() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Stage;

    void Create();
    void UpdateActivation();
    void NotifyRemoved();

    Handle<SceneObject> owner_;
    std::vector<Routine> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool removed_ = false;
};

}  // namespace Vellamir::Engine
