#pragma once

#include <string_view>

namespace Vellamir::Common {

/// Gives `value` back; throws `OutOfRangeError`, naming `what`, when it lies outside the bounds, which are included.
int RequireAtLeast(int value, int minimum, std::string_view what);
int RequireWithin(int value, int minimum, int maximum, std::string_view what);
/// For divisors: throws `OutOfRangeError` for zero, infinity and NaN.
float RequireNonZero(float value, std::string_view what);

}  // namespace Vellamir::Common
