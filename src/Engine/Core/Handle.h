#pragma once

#include <concepts>
#include <cstddef>

#include "Engine/Core/Lifetime.h"

namespace Vellamir::Engine {

[[noreturn]] void ThrowEmptyHandle(const char* function);

/// A reference that owns nothing. It reads as empty once its object is dead, and using an empty one throws
/// `MissingObjectError`. T may be incomplete, or an interface that the object implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::derived_from<U, Lifetime> && std::convertible_to<U*, T*>
    Handle(U* object) : object_(object), life_(object ? object->Life() : LifeToken()) {}

    template <class U>
        requires std::derived_from<U, Lifetime> && std::convertible_to<U*, T*>
    Handle(U& object) : Handle(&object) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : object_(other.Get()), life_(other.life_) {}

    /// For an interface found on `owner`.
    Handle(T* object, const Lifetime& owner) : object_(object), life_(owner.Life()) {}

    /// Null when empty.
    T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const {
        if (!*this) ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// The same object as a U; empty when it is not one.
    template <class U>
    Handle<U> As() const {
        Handle<U> result;
        result.object_ = dynamic_cast<U*>(Get());
        result.life_ = life_;
        return result;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Handle;

    T* object_ = nullptr;
    LifeToken life_;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Lifetime> T>
Handle(T&) -> Handle<T>;

}  // namespace Vellamir::Engine
