#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "Common/Math/MathTools.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

/// A list whose index wraps around, in both directions. Indexing an empty one throws.
template <class T>
class CircularList : public std::vector<T> {
public:
    CircularList() = default;
    explicit CircularList(std::vector<T> objects) : std::vector<T>(std::move(objects)) {}

    decltype(auto) operator[](int index) { return this->at(GetCircularIndex(index)); }
    decltype(auto) operator[](int index) const { return this->at(GetCircularIndex(index)); }

private:
    std::size_t GetCircularIndex(int index) const {
        if (this->empty()) throw Engine::OutOfRangeError("Circular list is empty ! Nothing to get.");
        return MathTools::PositiveModulo(index, static_cast<int>(this->size()));
    }
};

}  // namespace Vellamir::Common
