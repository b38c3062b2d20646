#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Vellamir::Common {

/// A small set that iterates in the order of insertion. Searches are linear.
template <class T>
class InsertionOrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    InsertionOrderedSet() = default;
    InsertionOrderedSet(std::initializer_list<T> items) : InsertionOrderedSet(std::vector<T>(items)) {}
    /// Keeps the first of equal items.
    explicit InsertionOrderedSet(const std::vector<T>& items) {
        for (const T& item : items) Add(item);
    }

    /// False when it was there already.
    bool Add(T item) {
        if (Contains(item)) return false;
        items_.push_back(std::move(item));
        return true;
    }
    bool Contains(const T& item) const { return std::ranges::find(items_, item) != items_.end(); }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

    const std::vector<T>& Items() const { return items_; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    bool operator==(const InsertionOrderedSet&) const = default;

private:
    std::vector<T> items_;
};

}  // namespace Vellamir::Common
