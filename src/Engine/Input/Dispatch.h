#pragma once

#include "Engine/Core/EngineLog.h"
#include "Engine/Scene/Component.h"

/// How input finds its handlers; for the sources of this folder.
namespace Vellamir::Engine::Dispatch {

template <class Handler>
bool Handles(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The object, or its nearest ancestor, that has any of the handlers.
template <class... Handlers>
Handle<SceneObject> Nearest(Handle<SceneObject> object) {
    while (object && !(Handles<Handlers>(*object) || ...)) object = object->Parent();
    return object;
}

/// What ends something also reaches handlers that were switched off after it began.
enum class To { Active, All };

template <class Handler, class Parameter, class Argument>
void Send(const Handle<SceneObject>& object, void (Handler::*call)(Parameter), const Argument& argument,
          To to = To::Active) {
    if (!object) return;
    for (const Handle<Component>& component : object->GetAll<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && (to == To::All || component->IsActiveAndEnabled())) Guarded([&] { (handler->*call)(argument); });
    }
}

}  // namespace Vellamir::Engine::Dispatch
