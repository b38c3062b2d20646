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

    /// Calls `OnActivated`, and logs an error that leaves it.
    void Activate();

protected:
    /// Its fields have been set.
    virtual void OnActivated() {}
};

}  // namespace Vellamir::Engine
