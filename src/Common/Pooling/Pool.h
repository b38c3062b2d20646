#pragma once

#include <algorithm>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

/// A first-in, first-out store of objects that wait to be used again.
template <class T>
class Pool {
public:
    explicit Pool(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    int GetNPooledObjects() const { return static_cast<int>(pooledObjects_.size()); }
    bool HasInstance() const { return !pooledObjects_.empty(); }

    /// Does nothing when it is waiting already.
    void AddObject(T obj) {
        if (std::ranges::find(pooledObjects_, obj) == pooledObjects_.end()) pooledObjects_.push_back(std::move(obj));
    }

    /// Takes out the oldest. Throws when there is none.
    T GetInstance() {
        if (!HasInstance()) throw Engine::Error("Pool \"" + name_ + "\" is empty");
        T oldest = std::move(pooledObjects_.front());
        pooledObjects_.pop_front();
        return oldest;
    }

    /// Takes out all of them, oldest first.
    std::vector<T> GetAllInstances() {
        auto all = std::exchange(pooledObjects_, {});
        return {std::make_move_iterator(all.begin()), std::make_move_iterator(all.end())};
    }

    /// Gives the number removed.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        return static_cast<int>(std::erase_if(pooledObjects_, matches));
    }

private:
    std::string name_;
    std::deque<T> pooledObjects_;
};

}  // namespace Vellamir::Common
