#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Core/Error.h"

namespace Vellamir::Common::IterTools {
namespace Detail {

template <class T>
void GenerateSubsets(const std::vector<T>& list, std::vector<T>& currentSubset, std::size_t start, int subsetSize,
                     std::vector<std::vector<T>>& subsets) {
    if (std::ssize(currentSubset) == subsetSize) return subsets.push_back(currentSubset);
    while (start < list.size()) {
        currentSubset.push_back(list[start++]);
        GenerateSubsets(list, currentSubset, start, subsetSize, subsets);
        currentSubset.pop_back();
    }
}

}  // namespace Detail

/// Every choice of `subsetSize` elements, each in the list's order, sorted by their positions.
template <class T>
std::vector<std::vector<T>> GetSubsets(const std::vector<T>& list, int subsetSize) {
    std::vector<std::vector<T>> subsets;
    std::vector<T> currentSubset;
    if (subsetSize < 0 || subsetSize > std::ssize(list)) return subsets;
    Detail::GenerateSubsets(list, currentSubset, 0, subsetSize, subsets);
    return subsets;
}

/// Every sequence of `n` elements; the last position varies fastest. Throws on a negative `n`.
template <class T>
std::vector<std::vector<T>> CartesianProduct(const std::vector<T>& list, int n) {
    if (n < 0) throw Engine::OutOfRangeError("n cannot be negative");
    std::vector<std::vector<T>> product(1);
    for (int length = 0; length < n; ++length) {
        std::vector<std::vector<T>> longer;
        for (const std::vector<T>& prefix : product) {
            for (const T& element : list) longer.emplace_back(prefix).push_back(element);
        }
        product = std::move(longer);
    }
    return product;
}

}  // namespace Vellamir::Common::IterTools
