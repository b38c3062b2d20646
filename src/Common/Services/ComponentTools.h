#pragma once

#include <functional>
#include <type_traits>

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Common::ComponentTools {

/// Selects a property for `CopyComponent`.
template <class Getter, class Setter>
struct Property {
    Getter get;
    Setter set;
};

template <class Getter, class Setter>
Property(Getter, Setter) -> Property<Getter, Setter>;

/// Copies the selected fields and properties to the T of `destination`, which gets one if it has none:
/// `CopyComponent(timer, other, &Timer::playOnStart, Property{&Timer::ElapsedSeconds, &Timer::SetElapsedSeconds})`.
template <class T, class... Members>
T& CopyComponent(const T& source, Engine::SceneObject& destination, Members... members) {
    T& copy = destination.GetOrAdd<T>();
    const auto copyMember = [&](auto member) {
        if constexpr (std::is_member_object_pointer_v<decltype(member)>) {
            copy.*member = source.*member;
        } else {
            std::invoke(member.set, copy, std::invoke(member.get, source));
        }
    };
    (copyMember(members), ...);
    copy.SetEnabled(source.IsEnabled());
    return copy;
}

}  // namespace Vellamir::Common::ComponentTools
