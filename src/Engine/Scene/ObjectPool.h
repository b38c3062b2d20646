#pragma once

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Template.h"

namespace Vellamir::Engine {

/// Copies of one template, lent out and taken back instead of being made and destroyed. They wait, inactive, under
/// `parent`; one that someone destroys is forgotten. A default pool has no template, and cannot lend.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(Template source, int initialCount, Handle<SceneObject> parent);

    /// Activates the oldest free copy, or a new one. It stays under the pool's parent unless another is given.
    SceneObject& Take(Handle<SceneObject> parent = {});

    template <class T>
    T& Take(Handle<SceneObject> parent = {}) {
        return *Take(std::move(parent)).Get<T>();
    }

    /// Deactivates it and puts it back under the pool's parent. Does nothing unless it is on loan from this pool.
    void Return(const SceneObject& object);
    void ReturnAll();

private:
    struct Entry {
        Handle<SceneObject> object;
        bool lent = false;
    };

    Template source_;
    Handle<SceneObject> parent_;
    std::vector<Entry> entries_;
};

}  // namespace Vellamir::Engine
