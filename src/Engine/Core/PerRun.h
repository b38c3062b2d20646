#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Vellamir::Engine {
namespace Detail {

std::size_t NextPerRunSlot();
void* FindPerRun(std::size_t slot);
void* StorePerRun(std::size_t slot, std::shared_ptr<void> state);
/// Destroys every state, newest first.
void ClearPerRun();
[[noreturn]] void ThrowMissingService(const std::type_info& type);

template <class T>
struct ServiceSlot {
    std::shared_ptr<T> service;
};

}  // namespace Detail

/// The one T of this run: made on first use, destroyed with the `Runtime`. Static classes and singletons keep their
/// state here, which is what lets one process start the game many times. Main thread only.
template <class T>
T& PerRun() {
    static const std::size_t slot = Detail::NextPerRunSlot();
    void* state = Detail::FindPerRun(slot);
    if (!state) state = Detail::StorePerRun(slot, std::make_shared<T>());
    return *static_cast<T*>(state);
}

/// Installs this run's implementation of a platform interface.
template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    PerRun<Detail::ServiceSlot<Interface>>().service = std::move(service);
}

/// Null when the run has none.
template <class Interface>
Interface* FindService() {
    return PerRun<Detail::ServiceSlot<Interface>>().service.get();
}

/// Throws when the run has none.
template <class Interface>
Interface& Service() {
    Interface* service = FindService<Interface>();
    if (!service) Detail::ThrowMissingService(typeid(Interface));
    return *service;
}

}  // namespace Vellamir::Engine
