/*
 * Keeps loaded resources by path, in one map per type and run. GetOrLoad fills the map on demand,
 * and the map shares ownership of what it holds. The first use of a type's cache registers its
 * clearing function with the void specialisation, which can therefore empty the caches of types it
 * does not know.
 */
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Resources.h"

namespace Vellamir::Common {

/// A cache of the built-in resources of type T: an asset, `Engine::Template`, or a component of a template's root.
template <class T = void>
class ResourcesManager;

/// The caches of all types.
template <>
class ResourcesManager<void> {
public:
    static void Register(std::function<void()> clearCache) { Caches().push_back(std::move(clearCache)); }

    static void ClearCache() {
        // Newest cache first, in reverse order of registration.
        for (auto clear = Caches().rbegin(); clear != Caches().rend(); ++clear) (*clear)();
    }

private:
    struct State {
        std::vector<std::function<void()>> allPathsToObject;
    };

    static std::vector<std::function<void()>>& Caches() { return Engine::PerRun<State>().allPathsToObject; }
};

template <class T>
class ResourcesManager {
public:
    /// Throws when the path holds no T.
    static T& GetOrLoad(const std::string& path) {
        // Creates an empty entry for a new path. If the load fails the entry stays null, so the
        // next call tries again.
        std::shared_ptr<T>& cached = Engine::PerRun<Cache>().pathsToObject[path];
        if (!cached) cached = Load(path);
        if (!cached) throw Engine::Error("Object " + Engine::TypeName<T>() + " not found on path \"" + path + "\"");
        return *cached;
    }

    // Releases the cache's share, so a reference from GetOrLoad may be left dangling unless
    // something else owns the object.
    static void ClearCache() { Engine::PerRun<Cache>().pathsToObject.clear(); }

private:
    struct Cache {
        // Runs when the run's cache is first created, so each type registers once per run.
        Cache() { ResourcesManager<>::Register(&ClearCache); }

        std::map<std::string, std::shared_ptr<T>> pathsToObject;
    };

    static std::shared_ptr<T> Load(const std::string& path) {
        if constexpr (std::derived_from<T, Engine::Asset>) {
            return Engine::Resources::Load<T>(path);
        } else {
            const Engine::Template* source = Engine::Resources::FindTemplate(path);
            if (!source) return nullptr;
            if constexpr (std::same_as<T, Engine::Template>) {
                return std::make_shared<T>(*source);
            } else {
                Engine::SceneObject& prototype = source->Prototype();
                // Shares ownership of the whole prototype but points at its component. If there is
                // no T the pointer is null, which GetOrLoad reports as not found.
                return {prototype.shared_from_this(), prototype.Peek<T>()};
            }
        }
    }
};

}  // namespace Vellamir::Common
