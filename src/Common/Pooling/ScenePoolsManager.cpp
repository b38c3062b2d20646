/*
 * Parks waiting scene objects under a hidden root and hands them out again, or copies a template
 * when a pool cannot serve. Pools hold the handles, while the hierarchy under the root only gives
 * the objects a place to wait. Entering and leaving go through OnEnterInPool and OnExitPool, so
 * that parent and active state change together. For plain objects the pool name often doubles as
 * the template path.
 */
#include "Common/Pooling/ScenePoolsManager.h"

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Common/System/StringExtension.h"

namespace Vellamir::Common {
namespace {

using Engine::SceneObject;
using Templates = ResourcesManager<Engine::Template>;

struct State {
    // Filled by GlobalPool() on first use.
    Engine::Handle<SceneObject> globalPool;
};

// A child on its way to destruction is passed over even if its name fits, since objects parked
// under it would go with it. A fresh child of the same name is added instead.
SceneObject& GetOrAddChild(SceneObject& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name && !child->IsBeingDestroyed()) return *child;
    }
    return parent.AddChild(name);
}

}  // namespace

void ScenePoolsManager::AddSceneObjectInCustomPool(Engine::Handle<SceneObject> object, const std::string& poolName) {
    Add(std::move(object), CustomPool<SceneObject>(poolName), poolName);
}

bool ScenePoolsManager::HasSceneObjectInCustomPool(const std::string& poolName) {
    return Living(CustomPool<SceneObject>(poolName)).HasInstance();
}

SceneObject& ScenePoolsManager::GetSceneObjectInstanceFromCustomPool(const std::string& poolName) {
    ScenePool<SceneObject>& pool = CustomPool<SceneObject>(poolName);
    // If nothing was destroyed, Take serves the oldest, or throws when the pool is simply empty.
    // If some were destroyed but one is left, that one is taken. Only a pool emptied by this very
    // cleanup goes on to the template: two held and both destroyed gives 2 dropped, none left, and
    // a new copy.
    if (DropDead(pool) == 0 || pool.HasInstance()) return Take(pool);
    Log::Info("Force instanciation for " + poolName + " because null");
    return Templates::GetOrLoad(poolName).Instantiate();
}

SceneObject* ScenePoolsManager::TryTakeSceneObject(const std::string& pathToResource) {
    try {
        // This count still includes destroyed instances. When they all turn out to be destroyed,
        // the call below makes a new copy, so a non-null result need not have come from the pool.
        if (CustomPool<SceneObject>(pathToResource).HasInstance()) {
            return &GetSceneObjectInstanceFromCustomPool(pathToResource);
        }
    } catch (const Engine::Error& error) {
        // An engine error ends here as a warning and a null result, which sends the caller on to
        // the template.
        WarnOfFailedTake("GetSceneObjectInstanceOrInstantiate", error.what());
    }
    return nullptr;
}

SceneObject& ScenePoolsManager::GetSceneObjectInstanceOrInstantiate(const std::string& pathToResource) {
    SceneObject* taken = TryTakeSceneObject(pathToResource);
    return taken ? *taken : Templates::GetOrLoad(pathToResource).Instantiate();
}

SceneObject& ScenePoolsManager::GetSceneObjectInstanceOrInstantiate(const std::string& pathToResource,
                                                                    Engine::Handle<SceneObject> parent,
                                                                    bool worldPositionStay) {
    SceneObject* object = TryTakeSceneObject(pathToResource);
    if (!object) {
        const Engine::Template& source = Templates::GetOrLoad(pathToResource);
        // When the world position need not be kept, the copy can be made directly under its
        // parent. Otherwise it is made without one and attached below, so that there is a world
        // position to keep.
        if (!worldPositionStay) return source.Instantiate(std::move(parent));
        object = &source.Instantiate();
    }
    object->SetParent(std::move(parent), worldPositionStay);
    return *object;
}

void ScenePoolsManager::ReserveNSceneObjectInPool(int nToPreInstantiate, const Engine::Template& source,
                                                  const std::string& customPoolName) {
    Reserve(nToPreInstantiate, source, CustomPool<SceneObject>(customPoolName));
}

void ScenePoolsManager::ReserveNSceneObjectInPool(int nToPreInstantiate, const std::string& pathToResource,
                                                  const std::string& customPoolName) {
    ReserveNSceneObjectInPool(nToPreInstantiate, Templates::GetOrLoad(pathToResource), customPoolName);
}

void ScenePoolsManager::ReserveNSceneObjectInPool(int nToPreInstantiate, const std::string& pathToResource) {
    // The path is also the pool name, which is what the take-or-instantiate methods look up.
    ReserveNSceneObjectInPool(nToPreInstantiate, pathToResource, pathToResource);
}

void ScenePoolsManager::ClearSceneObjectsPool() {
    DestroyAll(MainPool<SceneObject>());
}

void ScenePoolsManager::ClearSceneObjectsCustomPool(const std::string& poolName) {
    DestroyAll(CustomPool<SceneObject>(poolName));
}

SceneObject& ScenePoolsManager::GlobalPool() {
    Engine::Handle<SceneObject>& root = Engine::PerRun<State>().globalPool;
    // Covers both the first call in a run and a root that has been destroyed since.
    if (IsDead(root)) {
        root = SceneObject::Create("GlobalPool");
        root->KeepAcrossScenes();
        // The root is inactive as well as the objects parked below it.
        root->SetActive(false);
    }
    return *root;
}

SceneObject& ScenePoolsManager::GetPool(const std::string& type, const std::optional<std::string>& customPool) {
    // Two levels lie under the root: one node for each type name, then one for each pool. Both are
    // created on demand.
    return GetOrAddChild(
        GetOrAddChild(GlobalPool(), type),
        customPool ? "[CustomPool] " + StringExtension::StringAfterLast(*customPool, "/") : "[MainPool]");
}

void ScenePoolsManager::OnEnterInPool(const std::string& type, SceneObject& object,
                                      const std::optional<std::string>& customPool) {
    object.SetParent(GetPool(type, customPool));
    object.SetActive(false);
}

void ScenePoolsManager::OnExitPool(SceneObject& object) {
    // Detached before it is activated, so it does not wake up under the inactive root.
    object.SetParent({}, true);
    object.SetActive(true);
}

void ScenePoolsManager::WarnOfFailedTake(std::string_view operation, std::string_view reason) {
    Log::Warning(fmt::format("Error happened why trying to execute {} : \n{}", operation, reason));
}

}  // namespace Vellamir::Common
