#pragma once

#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {

/// A member coroutine that ends, silently and wherever it waits, when its object does; a component's routines also end
/// when its scene object is deactivated. So its body never needs to ask `IsAlive()`. Calling it starts it:
///
///     Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds(0.5F); } }
///     blink_ = Blink();
///
/// Dropping the returned handle does not stop it. A default one is not running.
class Routine {
public:
    struct promise_type : Detail::Promise<void> {
        template <std::derived_from<Lifetime> Self, class... Args>
        explicit promise_type(Self& self, Args&...) : Promise(self) {
            self.Own(State());
            if constexpr (requires { self.AdoptRoutine(Routine()); }) self.AdoptRoutine(get_return_object());
        }

        Routine get_return_object() { return Routine(State()); }
        void unhandled_exception();
    };

    Routine() = default;

    bool IsRunning() const { return state_ && state_->IsPending(); }
    /// Routines that this one started go on.
    void Stop() const;

    /// Waits for its end. If it is stopped instead, the waiter is never resumed.
    Task<> operator co_await() const { return state_ ? Task<>(state_) : CompletedTask(); }

private:
    explicit Routine(std::shared_ptr<Detail::TaskState<void>> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::TaskState<void>> state_;
};

}  // namespace Vellamir::Engine
