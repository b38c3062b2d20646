/*
 * Checks arguments for the geometry code and throws an error that names the offending one. The
 * numeric checks return a number, so they can stand inside an expression.
 */
#include "Common/Math/Geometry/Checks.h"

#include <cmath>

#include <fmt/core.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

int RequireAtLeast(int value, int minimum, std::string_view what) {
    if (value >= minimum) return value;
    throw Engine::OutOfRangeError(fmt::format("{} must be at least {}, and is {}", what, minimum, value));
}

int RequireWithin(int value, int minimum, int maximum, std::string_view what) {
    if (value >= minimum && value <= maximum) return value;
    throw Engine::OutOfRangeError(fmt::format("{} must be from {} to {}, and is {}", what, minimum, maximum, value));
}

float RequireNonZero(float value, std::string_view what) {
    // NaN is unequal to 0 and would pass the first test, so isfinite has to refuse it.
    if (value != 0 && std::isfinite(value)) return value;
    throw Engine::OutOfRangeError(fmt::format("{} must be a number other than 0", what));
}

int KeptAfterSkip(int count, int skip) {
    // Comes first so that the upper bound below is not negative. Of 8 divisions, at most 6 can be
    // skipped.
    RequireAtLeast(count, 2, "The number of divisions");
    return count - RequireWithin(skip, 0, count - 2, "The number of divisions to skip");
}

void ThrowMissing(std::string_view what) {
    throw Engine::MissingObjectError(fmt::format("{} is missing", what));
}

}  // namespace Vellamir::Common
