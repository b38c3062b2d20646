/*
 * Evaluates a cubic Hermite curve through keys. The constructor sorts them by time once, and
 * Evaluate relies on that order: it folds the time into the keyed range, finds the segment by
 * binary search, then mixes values and tangents.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Vellamir::Engine {

Curve::Curve(std::vector<Key> keys, Wrap wrap) : keys_(std::move(keys)), wrap_(wrap) {
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;

    const float start = keys_.front().time;
    const float length = keys_.back().time - start;
    if (wrap_ != Wrap::Clamp && length > 0) {
        const float period = wrap_ == Wrap::Loop ? length : 2 * length;
        // Rounding down keeps the phase within the period for times before the first key too.
        // PingPong over keys 0..2 at time 3 has period 4 and phase 3, folded back to 4 - 3 = 1.
        const float phase = time - start - period * std::floor((time - start) / period);
        time = start + std::min(phase, 2 * length - phase);
    }

    // The key found is strictly later than `time`, so `span` stays above 0 even when keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float blend = t * t * (3 - 2 * t);
    return std::lerp(previous.value, next->value, blend) +
           span * t * (1 - t) * ((1 - t) * previous.outTangent - t * next->inTangent);
}

}  // namespace Vellamir::Engine
