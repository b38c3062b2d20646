#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Holds all scene objects of the run, and makes the loop's calls on their components in order of creation.
class Stage {
public:
    static Stage& Current();

    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }

    /// The first T in the scene, active or not.
    template <class T>
    static Handle<T> FindFirst() {
        for (const auto& root : Current().roots_) {
            if (auto found = root->GetInChildren<T>()) return found;
        }
        return {};
    }

    std::size_t LiveComponentCount() const { return components_.size(); }

    // For the `Runtime` and `Scenes`.

    /// Starts what is active and has not started, until nothing is left. False when there was nothing.
    bool StartNew();
    void CallFrame();
    void CallLateFrame();
    void CallAppPause(bool paused);
    void CallAppFocus(bool focused);
    void CallAppQuit();
    /// Carries out the destructions asked for, and releases the memory of all that died.
    void Sweep();
    void DestroySceneRoots();
    /// Ends everything, without `OnRemoved`: the application is gone.
    void DropAll();

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;

    template <class Call>
    void ForEachActive(Call call);

    void Register(Component& component);
    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void RemoveLater(Component& component) { doomedComponents_.emplace_back(component); }
    void End(const std::shared_ptr<Component>& component);
    /// Keeps the memory of the dead until the end of the frame.
    void Bury(std::shared_ptr<Object> object) { buried_.push_back(std::move(object)); }

    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    /// Whether a component may be active and not yet started, which spares `StartNew` its passes in most frames.
    bool startsPending_ = false;
    std::vector<Handle<SceneObject>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
    std::vector<std::shared_ptr<Object>> buried_;
};

}  // namespace Vellamir::Engine
