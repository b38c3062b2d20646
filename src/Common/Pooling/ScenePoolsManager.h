/*
 * Lets components and plain scene objects share one set of pooling steps. Instances come in
 * through Add, which parks the object and queues its handle, and leave through Take, which undoes
 * both. Objects can be destroyed while they wait, so the reading paths first remove such handles
 * with Living or DropDead. ObjectOf hides the difference between a component and its owner, which
 * is the object that is really moved, switched or destroyed.
 */
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Pooling/PoolsManager.h"
#include "Common/Services/ResourcesManager.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Vellamir::Common {

/// Pools of scene objects and components, held as `PoolsManager<Engine::Handle<T>>`. A waiting instance is parked,
/// inactive, under the root "GlobalPool", which outlives scenes; one that is destroyed there is skipped. What is taken
/// out is active, and a root.
class ScenePoolsManager {
public:
    /// Adding an empty handle does nothing.
    template <class T>
    static void AddComponentInPool(Engine::Handle<T> component) {
        // Without a container name the object is parked under the "[MainPool]" node of its type.
        Add(component, MainPool<T>(), std::nullopt);
    }
    template <class T>
    static void AddComponentInCustomPool(Engine::Handle<T> component, const std::string& poolName) {
        Add(component, CustomPool<T>(poolName), poolName);
    }

    template <class T>
    static bool HasComponentInstance() {
        // Dead handles are removed before the question is answered, so asking can shrink the pool.
        return Living(MainPool<T>()).HasInstance();
    }
    template <class T>
    static bool HasComponentInstanceInCustomPool(const std::string& poolName) {
        return Living(CustomPool<T>(poolName)).HasInstance();
    }

    /// These two throw when the pool is empty.
    template <class T>
    static T& GetComponentInstance() {
        return Take(MainPool<T>());
    }
    template <class T>
    static T& GetComponentInstanceFromCustomPool(const std::string& poolName) {
        return Take(CustomPool<T>(poolName));
    }

    /// From the custom pool of that name, else a new copy of the template at that path.
    template <class T>
    static T& GetComponentInstanceOrInstantiate(const std::string& pathToResource) {
        ScenePool<T>& pool = CustomPool<T>(pathToResource);
        // DropDead has already removed them all when the loop starts; the loop only writes one
        // warning for each. With three held and two destroyed, there are two warnings and the
        // third is taken.
        for (int dead = DropDead(pool); dead > 0; --dead) {
            WarnOfFailedTake("GetComponentInstanceOrInstantiate", "A pooled instance has been destroyed");
        }
        return pool.HasInstance() ? Take(pool) : Instantiate<T>(TemplateWith<T>(pathToResource));
    }

    /// These three fill a pool up to `nToPreInstantiate`.
    template <class T>
    static void ReserveNComponentInMainPool(int nToPreInstantiate, const std::string& pathToResource) {
        Reserve(nToPreInstantiate, TemplateWith<T>(pathToResource), MainPool<T>());
    }
    template <class T>
    static void ReserveNComponentInCustomPool(int nToPreInstantiate, const std::string& pathToResource) {
        // Uses the path as pool name, so GetComponentInstanceOrInstantiate finds these instances
        // under the same path.
        ReserveNComponentInCustomPool<T>(nToPreInstantiate, pathToResource, pathToResource);
    }
    template <class T>
    static void ReserveNComponentInCustomPool(int nToPreInstantiate, const std::string& pathToResource,
                                              const std::string& customPoolName) {
        Reserve(nToPreInstantiate, TemplateWith<T>(pathToResource), CustomPool<T>(customPoolName));
    }

    /// These two destroy the objects of the waiting components.
    template <class T>
    static void ClearComponentsPool() {
        DestroyAll(MainPool<T>());
    }
    template <class T>
    static void ClearComponentsCustomPool(const std::string& poolName) {
        DestroyAll(CustomPool<T>(poolName));
    }

    // The same for plain scene objects.

    static void AddSceneObjectInCustomPool(Engine::Handle<Engine::SceneObject> object, const std::string& poolName);
    // Like the component version, this first removes the handles of destroyed objects.
    static bool HasSceneObjectInCustomPool(const std::string& poolName);
    /// When all that it held have been destroyed, a new copy of the template whose path is the pool's name.
    static Engine::SceneObject& GetSceneObjectInstanceFromCustomPool(const std::string& poolName);
    static Engine::SceneObject& GetSceneObjectInstanceOrInstantiate(const std::string& pathToResource);
    static Engine::SceneObject& GetSceneObjectInstanceOrInstantiate(const std::string& pathToResource,
                                                                    Engine::Handle<Engine::SceneObject> parent,
                                                                    bool worldPositionStay);
    static void ReserveNSceneObjectInPool(int nToPreInstantiate, const Engine::Template& source,
                                          const std::string& customPoolName);
    static void ReserveNSceneObjectInPool(int nToPreInstantiate, const std::string& pathToResource,
                                          const std::string& customPoolName);
    static void ReserveNSceneObjectInPool(int nToPreInstantiate, const std::string& pathToResource);
    static void ClearSceneObjectsPool();
    static void ClearSceneObjectsCustomPool(const std::string& poolName);

private:
    template <class T>
    using ScenePool = Pool<Engine::Handle<T>>;

    static Engine::SceneObject& GlobalPool();
    static Engine::SceneObject& GetPool(const std::string& type, const std::optional<std::string>& customPool);
    static void OnEnterInPool(const std::string& type, Engine::SceneObject& object,
                              const std::optional<std::string>& customPool);
    static void OnExitPool(Engine::SceneObject& object);
    static void WarnOfFailedTake(std::string_view operation, std::string_view reason);
    static Engine::SceneObject* TryTakeSceneObject(const std::string& pathToResource);

    // These two overloads let the templates below treat both kinds alike. For a component the
    // whole owner is meant, so pooling one component parks and deactivates everything on its
    // object.
    static Engine::SceneObject& ObjectOf(Engine::SceneObject& object) { return object; }
    static Engine::SceneObject& ObjectOf(Engine::Component& component) { return component.Owner(); }

    template <class T>
    static ScenePool<T>& MainPool() {
        return PoolsManager<Engine::Handle<T>>::MainPool();
    }

    template <class T>
    static ScenePool<T>& CustomPool(const std::string& name) {
        return PoolsManager<Engine::Handle<T>>::GetCustomPool(name);
    }

    /// Throws unless the path holds a template with a T.
    template <class T>
    static const Engine::Template& TemplateWith(const std::string& path) {
        // The result is dropped, as this load serves only to check for the T. The next one fetches
        // the template that gets copied.
        ResourcesManager<T>::GetOrLoad(path);
        return ResourcesManager<Engine::Template>::GetOrLoad(path);
    }

    template <class T>
    static T& Instantiate(const Engine::Template& source) {
        // A scene object is the copy itself, whereas a component has to be picked out of the copy,
        // hence the choice at compile time.
        if constexpr (std::same_as<T, Engine::SceneObject>) {
            return source.Instantiate();
        } else {
            return source.Instantiate<T>();
        }
    }

    template <class T>
    static bool IsDead(const Engine::Handle<T>& instance) {
        // The empty test must come first, because ObjectOf dereferences the handle. An object
        // counts as dead as soon as its destruction has begun.
        return !instance || ObjectOf(*instance).IsBeingDestroyed();
    }

    // Gives the number removed, which callers use to tell a pool that was empty from one whose
    // instances were destroyed.
    template <class T>
    static int DropDead(ScenePool<T>& pool) {
        return pool.RemoveIf(&IsDead<T>);
    }

    // Returns the same pool, so that a query can be chained onto the cleanup.
    template <class T>
    static ScenePool<T>& Living(ScenePool<T>& pool) {
        DropDead(pool);
        return pool;
    }

    template <class T>
    static void Add(Engine::Handle<T> instance, ScenePool<T>& pool, const std::optional<std::string>& container) {
        // Must precede the parking, which dereferences the handle.
        if (IsDead(instance)) return;
        OnEnterInPool(Engine::TypeName<T>(), ObjectOf(*instance), container);
        // The pool ignores a handle it already holds, so adding an instance twice parks it again
        // but queues it once, and it cannot be handed out to two users.
        pool.AddObject(instance);
    }

    template <class T>
    static T& Take(ScenePool<T>& pool) {
        // Throws on an empty pool before any object has been touched. The cleanup just before it
        // means the handle taken out can be dereferenced.
        T& instance = *Living(pool).GetInstance();
        OnExitPool(ObjectOf(instance));
        return instance;
    }

    template <class T>
    static void Reserve(int count, const Engine::Template& source, ScenePool<T>& pool) {
        // Counts only living instances and makes up the difference: for a count of 5 with 2
        // living, held runs from 2 to 4 and three are added. A pool that already has enough is
        // left alone, never trimmed.
        for (int held = Living(pool).GetNPooledObjects(); held < count; ++held) {
            Add<T>(Instantiate<T>(source), pool, pool.Name());
        }
    }

    template <class T>
    static void DestroyAll(ScenePool<T>& pool) {
        // The pool is emptied before the first object is destroyed, so it does not hold handles to
        // objects that are going away.
        const auto instances = Living(pool).GetAllInstances();
        // Newest first, the reverse of the order in which they were added.
        for (auto each = instances.rbegin(); each != instances.rend(); ++each) ObjectOf(**each).Destroy();
    }
};

}  // namespace Vellamir::Common
