#pragma once

#include <algorithm>
#include <cmath>

#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// The numbers between two ends, which are included and may come in either order.
struct Range {
    float start = 0;
    float end = 0;

    float Min() const { return std::min(start, end); }
    float Max() const { return std::max(start, end); }
    float Delta() const { return std::abs(start - end); }

    float Random() const;
    /// Between the ends truncated toward zero.
    int RandomToInt(bool includeMax) const;

    /// These three run from `start` to `end`.
    float Lerp(float ratio) const { return Engine::Lerp(start, end, ratio); }
    float LerpUnclamped(float ratio) const { return Engine::LerpUnclamped(start, end, ratio); }
    float InverseLerp(float value) const { return Engine::InverseLerp(start, end, value); }

    bool Contains(float value) const { return Min() <= value && value <= Max(); }
    float Clamp(float value) const { return std::clamp(value, Min(), Max()); }
    /// True when the value had to change.
    bool Clamp(float value, float& result) const;

    bool operator==(const Range&) const = default;
    friend bool operator<(float value, const Range& range) { return value < range.Min(); }
    friend bool operator<=(float value, const Range& range) { return value <= range.Min(); }
    friend bool operator>(float value, const Range& range) { return value > range.Max(); }
    friend bool operator>=(float value, const Range& range) { return value >= range.Max(); }
};

}  // namespace Vellamir::Common
