#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Common/System/TextForm.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// A list whose `Add`, `AddRange` and `Set` refuse what it already holds. The vector's own operations are not checked.
template <class T>
class ListSet : public std::vector<T> {
public:
    ListSet() = default;
    explicit ListSet(const std::vector<T>& collection) { AddRange(collection); }
    explicit ListSet(int capacity) {
        if (capacity < 0) throw Engine::OutOfRangeError("capacity cannot be negative");
        this->reserve(capacity);
    }

    bool Contains(const T& value) const { return std::ranges::find(*this, value) != this->end(); }

    const T& operator[](int index) const { return this->data()[Checked(index)]; }

    /// Throws when the list holds the value, even at that index.
    void Set(int index, T value) {
        if (Contains(value)) throw Engine::Error("ListSet has already the value " + TextForm(value));
        this->data()[Checked(index)] = std::move(value);
    }

    void Add(T value) {
        if (!Contains(value)) this->push_back(std::move(value));
    }

    /// Repeats within `values` itself all get in.
    void AddRange(std::vector<T> values) {
        std::erase_if(values, [this](const T& value) { return Contains(value); });
        this->insert(this->end(), values.begin(), values.end());
    }

    void OnBeforeWrite() const { listSet_ = *this; }
    void OnAfterRead() {
        this->clear();
        AddRange(listSet_);
    }

    friend void to_json(Engine::Json& json, const ListSet& list) {
        list.OnBeforeWrite();
        json = {{"_listSet", list.listSet_}};
    }
    friend void from_json(const Engine::Json& json, ListSet& list) {
        Engine::ReadField(json, "_listSet", list.listSet_);
        list.OnAfterRead();
    }

private:
    int Checked(int index) const {
        if (index < 0 || index >= std::ssize(*this)) throw Engine::OutOfRangeError("The list has no such index");
        return index;
    }

    /// The stored form.
    mutable std::vector<T> listSet_;
};

}  // namespace Vellamir::Common
