#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "Engine/Core/Lifetime.h"

/// The workings of `Task` and `Routine`. A suspended coroutine is owned by the task it waits for: when that task can
/// no longer finish, the coroutine is freed without being resumed, and so in turn are those that wait for it.
namespace Vellamir::Engine::Detail {

class TaskStateBase : public Abandonable {
public:
    enum class Status { Pending, Succeeded, Failed, Abandoned };

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    bool IsPending() const { return status_ == Status::Pending; }
    bool IsFinished() const { return status_ == Status::Succeeded || status_ == Status::Failed; }
    bool IsFailed() const { return status_ == Status::Failed; }

    /// Ends a pending task, with `error` if there is one, and runs what waits for it.
    void Finish(std::exception_ptr error = {});
    /// Gives a pending task up, together with the coroutine that computes it.
    void Abandon() override;

    /// Runs `continuation` when the task finishes; drops it if the task never does.
    void Then(std::function<void()> continuation);
    /// Suspends the coroutine that computes `waiter` until this task finishes.
    void Suspend(std::coroutine_handle<> coroutine, TaskStateBase& waiter);

    /// Throws the task's error, which from then on counts as seen. Throws too when the task has not finished.
    void ThrowIfFailed();

    ~TaskStateBase() override;

private:
    void LogUnseenError();

    Status status_ = Status::Pending;
    std::exception_ptr error_;
    bool errorSeen_ = false;
    std::uint64_t suspension_ = 0;
    std::vector<std::function<void()>> continuations_;
};

template <class T>
struct TaskState final : TaskStateBase {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Frees the coroutines that were given up. Called between frames, when none of them can be on the stack.
void FreeAbandonedCoroutines();
/// Frees every suspended coroutine without resuming it.
void FreeAllCoroutines();

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    /// A member coroutine receives its object here, and takes a share of it if it is shared-owned.
    template <class Self, class... Args>
    explicit PromiseBase(Self& self, Args&...) {
        if constexpr (requires { self.weak_from_this(); }) self_ = self.weak_from_this().lock();
    }

    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (state_) state_->Abandon();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    /// The coroutine's locals and parameters are gone before its waiters go on.
    auto final_suspend() noexcept {
        struct Finisher : std::suspend_always {
            PromiseBase* promise;

            void await_suspend(std::coroutine_handle<> coroutine) noexcept {
                const auto state = std::move(promise->state_);
                const auto error = promise->error_;
                coroutine.destroy();
                state->Finish(error);
            }
        };
        return Finisher{{}, this};
    }

    void unhandled_exception() { error_ = std::current_exception(); }

    const std::shared_ptr<TaskState<T>>& State() const { return state_; }

private:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
    std::shared_ptr<const void> self_;
    std::exception_ptr error_;
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->State()->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() {}
};

}  // namespace Vellamir::Engine::Detail
