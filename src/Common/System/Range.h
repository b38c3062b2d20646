#pragma once

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// An interval whose ends may come in either order.
struct Range {
    float start = 0;
    float end = 0;

    constexpr float Min() const { return std::min(start, end); }
    constexpr float Max() const { return std::max(start, end); }
    constexpr float Delta() const { return Max() - Min(); }
    constexpr bool Contains(float value) const { return Min() <= value && value <= Max(); }

    /// Both ends are possible.
    float Random() const { return Engine::Random::Shared().Range(Min(), Max()); }
    /// Between the ends truncated toward zero.
    int RandomToInt(bool includeMax) const {
        return Engine::Random::Shared().Range(Engine::ToInt(Min()),
                                              Engine::SaturatingAdd(Engine::ToInt(Max()), includeMax ? 1 : 0));
    }

    /// These three run from `start` to `end`.
    constexpr float Lerp(float ratio) const { return Engine::Lerp(start, end, ratio); }
    constexpr float LerpUnclamped(float ratio) const { return Engine::LerpUnclamped(start, end, ratio); }
    constexpr float InverseLerp(float value) const { return Engine::InverseLerp(start, end, value); }

    constexpr float Clamp(float value) const { return std::clamp(value, Min(), Max()); }
    /// True when the value had to change.
    constexpr bool Clamp(float value, float& result) const {
        result = Clamp(value);
        return result != value;
    }

    bool operator==(const Range&) const = default;
};

}  // namespace Vellamir::Common
