/*
 * Draws random numbers from a range and reports whether clamping changed a value.
 */
#include "Common/System/Range.h"

#include "Engine/Core/Random.h"

namespace Vellamir::Common {

float Range::Random() const {
    return Engine::Random::Shared().Range(Min(), Max());
}

int Range::RandomToInt(bool includeMax) const {
    // For 1 to 3.9 with `includeMax`, the limit is 3 + 1 = 4. Saturation keeps the largest `int`
    // from overflowing.
    const int limit = Engine::SaturatingAdd(Engine::ToInt(Max()), includeMax ? 1 : 0);
    return Engine::Random::Shared().Range(Engine::ToInt(Min()), limit);
}

bool Range::Clamp(float value, float& result) const {
    result = Clamp(value);
    // Strict comparisons: a value equal to an end counts as unchanged.
    return value < *this || value > *this;
}

}  // namespace Vellamir::Common
