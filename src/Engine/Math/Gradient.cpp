/*
 * Looks up a colour among keys that the constructor has sorted by time, which the binary search in
 * Evaluate needs.
 */
#include "Engine/Math/Gradient.h"

#include <algorithm>

#include "Engine/Math/Math.h"

namespace Vellamir::Engine {

Gradient::Gradient(std::vector<Key> keys, Mode mode) : keys_(std::move(keys)), mode_(mode) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    // Finds the first key at or after `time`, so a time exactly on a key gets that key's colour.
    const auto next = std::ranges::lower_bound(keys_, time, {}, &Key::time);
    if (next == keys_.end()) return keys_.back().color;
    if (next == keys_.begin() || mode_ == Mode::Fixed) return next->color;
    const Key& previous = *(next - 1);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace Vellamir::Engine
