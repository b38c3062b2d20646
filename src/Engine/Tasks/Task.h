#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Tasks/TaskState.h"

namespace Vellamir::Engine {

/// The result of work that may still be going on, and the return type of coroutines. Main thread only.
///
/// A coroutine starts at once and runs on whether or not its task is kept. Copies share the result, and any number of
/// coroutines may await it; they resume inside the call that finishes it. An error that nobody has looked at is
/// logged when the last copy goes. Use `std::optional<Task<>>` for "no task yet".
template <class T = void>
class Task {
public:
    struct promise_type : Detail::Promise<T> {
        using Detail::Promise<T>::Promise;
        Task get_return_object() { return Task(this->State()); }
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

    /// True once it has succeeded or failed.
    bool IsCompleted() const { return state_->IsFinished(); }
    bool IsFaulted() const { return state_->IsFailed(); }
    /// False once it has completed, or can no longer complete.
    bool IsPending() const { return state_->IsPending(); }

    /// A copy of the value of a completed task, or its error.
    T Result() const {
        state_->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Runs `continuation` on completion, at once if that is past.
    void Then(std::function<void()> continuation) const { state_->Then(std::move(continuation)); }

    bool operator==(const Task&) const = default;

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        state_->Suspend(coroutine, *coroutine.promise().State());
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskState<T>> state_;
};

/// Completes a task by hand; only the first completion counts. Copies share the task. When the last copy goes, or its
/// owner ends, a task still pending is given up and whatever awaits it is freed without being resumed.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    /// Give an owner when the owner's own coroutines await the task: they would keep each other in memory.
    explicit CompletionSource(const Lifetime* owner) { owner->Own(producer_->state); }

    Task<T> GetTask() const { return Task<T>(producer_->state); }
    bool IsCompleted() const { return producer_->state->IsFinished(); }

    /// Takes the value, or nothing for `CompletionSource<>`. False when it was too late.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        static_assert(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1));
        const auto state = producer_->state;
        if (!state->IsPending()) return false;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
        return true;
    }

    bool TrySetError(std::exception_ptr error) const {
        const auto state = producer_->state;
        if (!state->IsPending()) return false;
        state->Finish(std::move(error));
        return true;
    }

private:
    struct Producer {
        ~Producer() { state->Abandon(); }
        std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
    };

    std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

Task<> CompletedTask();

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// The same task without its value.
template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

/// Waits for all of them, then fails with the first error among them, if any.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Gives the index of the first to complete, failed or not.
Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks);

}  // namespace Vellamir::Engine
