#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Vellamir::Engine {

/// A small, fast generator (SplitMix64) that draws the same numbers from a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// The run's source, seeded by the `Runtime`. Main thread only: hand a worker a `Fork()`.
    static Random& Shared();

    Random Fork() { return Random(Next()); }

    std::uint64_t Next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// In [min, max); `min` when that is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
    }

    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// In [0, 1].
    float Value() { return static_cast<float>(Next() >> 40) / float{(1 << 24) - 1}; }

    template <class Items>
    void Shuffle(Items&& items) {
        const auto first = std::begin(items);
        for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
            std::iter_swap(first + (left - 1), first + Range(0, left));
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace Vellamir::Engine
