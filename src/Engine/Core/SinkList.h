#pragma once

#include <mutex>
#include <vector>

namespace Vellamir::Engine {

/// The receivers of one kind that the process has now. Any thread may use it, and a receiver may call it again.
template <class Sink>
class SinkList {
public:
    static SinkList& Shared() {
        static SinkList list;
        return list;
    }

    void Add(const Sink& sink) {
        const std::scoped_lock lock(mutex_);
        sinks_.push_back(&sink);
    }

    void Remove(const Sink& sink) {
        const std::scoped_lock lock(mutex_);
        std::erase(sinks_, &sink);
    }

    /// Calls `visit` with each, while other threads wait. False when there is none.
    template <class Visit>
    bool ForEach(Visit visit) {
        const std::scoped_lock lock(mutex_);
        for (const Sink* sink : sinks_) visit(*sink);
        return !sinks_.empty();
    }

private:
    std::recursive_mutex mutex_;
    std::vector<const Sink*> sinks_;
};

}  // namespace Vellamir::Engine
