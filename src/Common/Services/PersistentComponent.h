#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneObject.h"

/// The one T of the run, on an object that is named after it and kept across scenes.
namespace Vellamir::Common::PersistentComponent {
namespace Detail {

template <class T>
struct Slot {
    Engine::Handle<T> instance;
};

}  // namespace Detail

/// Empty until it has been made, and once it has been destroyed.
template <class T>
Engine::Handle<T> Find() {
    return Engine::PerRun<Detail::Slot<T>>().instance;
}

template <class T>
T& GetOrCreate() {
    Engine::Handle<T>& instance = Engine::PerRun<Detail::Slot<T>>().instance;
    if (!instance) {
        Engine::SceneObject& object = Engine::SceneObject::Create(Engine::TypeName<T>());
        object.KeepAcrossScenes();
        instance = object.Add<T>();
    }
    return *instance;
}

}  // namespace Vellamir::Common::PersistentComponent
