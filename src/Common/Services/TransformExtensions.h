/*
 * Collects components from a scene object and its descendants down to a given depth. The search
 * recurses depth first and hands a single list down and back by moving it, so what the caller
 * passed in stays at the front.
 */
#pragma once

#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Common::TransformExtensions {

/// Appends to `reservedList`, parents before their children. A depth of 0 looks at the target alone.
template <class T>
std::vector<Engine::Handle<T>> GetComponentsInChildrenNoDeeperThan(const Engine::SceneObject& target, int depthLimit,
                                                                   bool getInSelf,
                                                                   std::vector<Engine::Handle<T>> reservedList = {}) {
    if (const auto own = target.Get<T>(); own && getInSelf) reservedList.push_back(own);
    if (depthLimit < 1) return reservedList;
    for (const auto& child : target.Children()) {
        // Each level uses up one step: with a limit of 2, children get 1 and grandchildren 0,
        // where the search stops. Passing true confines getInSelf to the object the search began
        // with.
        reservedList = GetComponentsInChildrenNoDeeperThan<T>(*child, depthLimit - 1, true, std::move(reservedList));
    }
    return reservedList;
}

// Starts from the component's owner, so getInSelf concerns that whole object.
template <class T>
std::vector<Engine::Handle<T>> GetComponentsInChildrenNoDeeperThan(const Engine::Component& target, int depthLimit,
                                                                   bool getInSelf,
                                                                   std::vector<Engine::Handle<T>> reservedList = {}) {
    return GetComponentsInChildrenNoDeeperThan<T>(target.Owner(), depthLimit, getInSelf, std::move(reservedList));
}

}  // namespace Vellamir::Common::TransformExtensions
