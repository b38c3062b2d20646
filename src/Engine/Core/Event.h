#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Lifetime.h"

namespace Vellamir::Engine {

/// Names one subscription of one event.
enum class Subscription : std::uint64_t { None };

/// A list of handlers. `Raise` calls a snapshot of them in subscription order, less those that ended meanwhile, so a
/// handler may unsubscribe or destroy anything, the event included. A handler's result (a task, say) is dropped; an
/// error that leaves it reaches the raiser.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Subscribes a callable, or a member function of `owner`, until `owner` ends. It takes the event's arguments or
    /// none.
    template <std::derived_from<Lifetime> Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Add(owner->Life(), std::bind_front(handler, owner));
        } else {
            return Add(owner->Life(), std::move(handler));
        }
    }

    /// Subscribes for as long as the event lasts.
    template <class Handler>
    Subscription Subscribe(Handler handler) {
        return Add({}, std::move(handler));
    }

    void Unsubscribe(Subscription subscription) {
        RemoveIf([&](const Slot& slot) { return slot.id == subscription; });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Lifetime* owner) {
        RemoveIf([life = owner->Life()](const Slot& slot) { return slot.owner == life; });
    }

    void Clear() {
        RemoveIf([](const Slot&) { return true; });
    }

    bool HasSubscribers() const {
        for (const auto& slot : slots_) {
            if (slot->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            if (slot->IsLive()) slot->call(args...);
        }
    }

    /// As `Raise`, but an error does not keep the later handlers from running.
    [[nodiscard]] std::vector<std::exception_ptr> RaiseCollectingErrors(Args... args) const {
        std::vector<std::exception_ptr> errors;
        const auto snapshot = slots_;
        for (const auto& slot : snapshot) {
            try {
                if (slot->IsLive()) slot->call(args...);
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        return errors;
    }

private:
    struct Slot {
        Subscription id;
        LifeToken owner;
        std::function<void(Args...)> call;
        bool removed = false;

        bool IsLive() const { return !removed && owner.IsAlive(); }
    };

    template <class Handler>
    Subscription Add(LifeToken owner, Handler handler) {
        RemoveIf([](const Slot& slot) { return !slot.IsLive(); });
        auto slot = std::make_shared<Slot>();
        slot->id = Subscription{++lastId_};
        slot->owner = std::move(owner);
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            slot->call = std::move(handler);
        } else {
            slot->call = [ignoring = std::move(handler)](Args...) mutable { ignoring(); };
        }
        slots_.push_back(slot);
        return slot->id;
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(slots_, [&](const auto& slot) { return slot->removed = matches(*slot); });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Vellamir::Engine
