#pragma once

#include <string>
#include <typeinfo>

namespace Vellamir::Engine {

/// A type's own name, without namespaces or template arguments: "GameScreen".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Vellamir::Engine
