#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/TypeName.h"

namespace Vellamir::Common {

/// A component or an asset that a template assigns for an interface that it implements.
using AssignedObject = Engine::Handle<Engine::Object>;

/// Empty when nothing is assigned; throws `CastError` for an object of another kind.
template <class Interface>
Engine::Handle<Interface> CastAssigned(const AssignedObject& object) {
    const auto cast = object.As<Interface>();
    if (object && !cast) throw Engine::CastError("The assigned object is not an " + Engine::TypeName<Interface>());
    return cast;
}

}  // namespace Vellamir::Common
