#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Engine {

/// A recipe for a subtree: a function that is handed an empty object, adds children and components, and sets their
/// fields. The components get `OnCreated` when it has returned, parents first. A default one is empty.
class Template {
public:
    using Build = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    /// A new copy named "<name>(Clone)", as the last child of `parent` or as a root. Throws when empty.
    SceneObject& Instantiate(Handle<SceneObject> parent = {}) const;

    /// The copy's T, which must be on its root.
    template <class T>
    T& Instantiate(Handle<SceneObject> parent = {}) const {
        return *Instantiate(std::move(parent)).Get<T>();
    }

    /// A copy to look at: it is in no scene and its components are never called.
    SceneObject& Prototype() const;

private:
    void Fill(SceneObject& root) const;

    std::string name_;
    Build build_;
    mutable std::shared_ptr<SceneObject> prototype_;
};

}  // namespace Vellamir::Engine
