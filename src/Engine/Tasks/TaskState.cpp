/*
 * Implements finishing, failing and giving up tasks, and the ownership of suspended coroutines. A
 * suspended coroutine sits in a per-run table under a number, and whoever takes that number out
 * decides its fate: resumed when the awaited task finishes, or queued for destruction when the
 * wait is dropped. Destroying a coroutine abandons its own task, which passes the loss on to its
 * waiters.
 */
#include "Engine/Tasks/TaskState.h"

#include <map>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine::Detail {
namespace {

/// Every suspended coroutine, under a number that is never used twice, so a stale number is harmless.
struct Coroutines {
    std::map<std::uint64_t, std::coroutine_handle<>> suspended;
    std::vector<std::coroutine_handle<>> abandoned;

    std::uint64_t Add(std::coroutine_handle<> coroutine) {
        // The first number is 1, which leaves 0 in `suspension_` to mean "never suspended".
        static std::uint64_t last = 0;
        suspended.emplace(++last, coroutine);
        return last;
    }

    std::coroutine_handle<> Take(std::uint64_t suspension) {
        // Extraction removes the entry, so a coroutine cannot be both resumed and destroyed.
        const auto node = suspended.extract(suspension);
        return node ? node.mapped() : nullptr;
    }

    void Abandon(std::uint64_t suspension) {
        if (const auto coroutine = Take(suspension)) abandoned.push_back(coroutine);
    }
};

/// The right to resume a coroutine. Dropping it unused gives the coroutine up.
struct Resumption {
    explicit Resumption(std::uint64_t number) : suspension(number) {}
    Resumption(const Resumption&) = delete;
    Resumption& operator=(const Resumption&) = delete;
    // Finds nothing after `Resume`, which has already taken the number.
    ~Resumption() { PerRun<Coroutines>().Abandon(suspension); }

    void Resume() const {
        if (const auto coroutine = PerRun<Coroutines>().Take(suspension)) coroutine.resume();
    }

    std::uint64_t suspension;
};

}  // namespace

TaskStateBase::~TaskStateBase() {
    LogUnseenError();
}

void TaskStateBase::Finish(std::exception_ptr error) {
    if (!IsPending()) return;
    // The status changes before the continuations run, so they can read the result.
    status_ = error ? Status::Failed : Status::Succeeded;
    error_ = std::move(error);
    for (const auto& continuation : std::exchange(continuations_, {})) Guarded(continuation);
}

void TaskStateBase::Abandon() {
    if (!IsPending()) return;
    status_ = Status::Abandoned;
    // This is the coroutine that computes the task. Its waiters go with the continuations dropped
    // below, whose `Resumption` objects give them up.
    if (suspension_ != 0) PerRun<Coroutines>().Abandon(suspension_);
    const auto dropped = std::exchange(continuations_, {});
}

// On an abandoned task neither branch applies, and the continuation is dropped with the parameter.
void TaskStateBase::Then(std::function<void()> continuation) {
    if (IsFinished()) {
        continuation();
    } else if (IsPending()) {
        continuations_.push_back(std::move(continuation));
    }
}

void TaskStateBase::Suspend(std::coroutine_handle<> coroutine, TaskStateBase& waiter) {
    waiter.suspension_ = PerRun<Coroutines>().Add(coroutine);
    // Shared, because `std::function` needs a copyable callable and a `Resumption` cannot be
    // copied.
    auto resumption = std::make_shared<Resumption>(waiter.suspension_);
    // A routine that stopped itself ends here, at its next wait.
    if (waiter.IsPending()) Then([resumption] { resumption->Resume(); });
}

void TaskStateBase::ThrowIfFailed() {
    if (!IsFinished()) throw InvalidOperationError("The task has not finished. Action: await it");
    if (!error_) return;
    errorSeen_ = true;
    std::rethrow_exception(error_);
}

void TaskStateBase::LogUnseenError() {
    if (!error_ || errorSeen_) return;
    // Rethrown merely to learn its type: a cancellation is not worth logging.
    try {
        std::rethrow_exception(error_);
    } catch (const CancelledError&) {
        return;
    } catch (...) {
        EngineLog::Exception(error_);
    }
}

void FreeAbandonedCoroutines() {
    auto& abandoned = PerRun<Coroutines>().abandoned;
    // Destroying one coroutine can give up others, which land in the emptied list and are freed in
    // the next round.
    while (!abandoned.empty()) {
        for (const auto coroutine : std::exchange(abandoned, {})) coroutine.destroy();
    }
}

void FreeAllCoroutines() {
    auto& coroutines = PerRun<Coroutines>();
    while (!coroutines.suspended.empty()) coroutines.Abandon(coroutines.suspended.begin()->first);
    FreeAbandonedCoroutines();
}

}  // namespace Vellamir::Engine::Detail
