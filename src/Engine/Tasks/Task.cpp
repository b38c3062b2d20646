/*
 * Combines tasks that are already running, so awaiting them one after another takes no longer than
 * the slowest.
 */
#include "Engine/Tasks/Task.h"

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // First in list order, not in time. Awaiting the others marks their errors as seen, so
            // they are not logged.
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

Task<std::size_t> WhenAny(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) throw ArgumentError("WhenAny needs at least one task");
    const CompletionSource<std::size_t> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        // Later completions find the source finished and change nothing. If no task can finish any
        // more, the last copy of `first` goes and the result is given up too.
        tasks[index].Then([first, index] { first.TrySetResult(index); });
    }
    return first.GetTask();
}

}  // namespace Vellamir::Engine
