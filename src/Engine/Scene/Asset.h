#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace Vellamir::Engine {

/// A settings object that lives outside the scene: loaded through `Resources`, or made with `Asset::Create`.
class Asset : public Object {
public:
    /// Makes a T, lets `configure` set its fields, and activates it.
    template <class T, class Configure>
    static std::shared_ptr<T> Create(Configure configure) {
        auto asset = std::make_shared<T>();
        configure(*asset);
        asset->Activate();
        return asset;
    }

    template <class T>
    static std::shared_ptr<T> Create() {
        return Create<T>([](T&) {});
    }

    /// For a resource, the last segment of its path.
    std::string name;

    /// Each calls its hook, and logs an error that leaves it. Deactivating an inactive asset does nothing.
    void Activate();
    void Deactivate();
    /// For the `Runtime`, when the application quits: newest first.
    static void DeactivateAll();

protected:
    /// Its fields have been set.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
};

}  // namespace Vellamir::Engine
