/*
 * Gives static access to the pools of one type, with the storage itself kept per run. The main
 * pool and the custom pools are separate stores, so an object added to one is not found through
 * another. The static methods pick a pool and leave the work, including the error for an empty
 * one, to Pool.
 */
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Pooling/Pool.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TypeName.h"

namespace Vellamir::Common {

/// The run's pools of T: a main one, and custom ones that come into being when they are first named.
template <class T>
class PoolsManager {
public:
    /// Named after T, or after what T points at.
    static Pool<T>& MainPool() { return Engine::PerRun<State>().mainPool; }

    static int GetNPooledInstance() { return MainPool().GetNPooledObjects(); }
    static bool HasInstance() { return MainPool().HasInstance(); }
    static T GetInstance() { return MainPool().GetInstance(); }
    static std::vector<T> GetAllInstances() { return MainPool().GetAllInstances(); }
    static void AddObjectInPool(T objectToPool) { MainPool().AddObject(std::move(objectToPool)); }

    static Pool<T>& GetCustomPool(const std::string& poolName) {
        // The name serves as the key and as the new pool's own name; an existing pool is left as
        // it is. Map nodes do not move, so the returned reference stays valid when more pools are
        // added.
        return Engine::PerRun<State>().namesToCustomPools.try_emplace(poolName, poolName).first->second;
    }

    // Goes through GetCustomPool, so even a question about an unknown name creates an empty pool
    // and answers 0.
    static int GetNPooledInstanceInCustomPool(const std::string& name) {
        return GetCustomPool(name).GetNPooledObjects();
    }
    static bool HasInstanceInCustomPool(const std::string& name) { return GetCustomPool(name).HasInstance(); }
    static T GetInstanceFromCustomPool(const std::string& name) { return GetCustomPool(name).GetInstance(); }
    static std::vector<T> GetAllInstancesFromCustomPool(const std::string& name) {
        return GetCustomPool(name).GetAllInstances();
    }
    static void AddObjectInCustomPool(T objectToPool, const std::string& name) {
        GetCustomPool(name).AddObject(std::move(objectToPool));
    }

private:
    static std::string PooledTypeName() {
        // Anything that can be dereferenced is named after its target: a handle to a SceneObject
        // gives the name of SceneObject, while an int gives that of int. The reference and const
        // are stripped from the target first.
        if constexpr (requires(T pointer) { *pointer; }) {
            return Engine::TypeName<std::remove_cvref_t<decltype(*std::declval<T>())>>();
        } else {
            return Engine::TypeName<T>();
        }
    }

    struct State {
        Pool<T> mainPool{PooledTypeName()};
        std::map<std::string, Pool<T>> namesToCustomPools;
    };
};

}  // namespace Vellamir::Common
