#pragma once

#include <memory>
#include <string_view>

namespace Vellamir::Common {

/// Gives `value` back; throws `OutOfRangeError`, naming `what`, when it lies outside the bounds, which are included.
int RequireAtLeast(int value, int minimum, std::string_view what);
int RequireWithin(int value, int minimum, int maximum, std::string_view what);
/// For divisors: throws `OutOfRangeError` for zero, infinity and NaN.
float RequireNonZero(float value, std::string_view what);
/// How many of `count` divisions are left; throws `OutOfRangeError` unless there are at least two.
int KeptAfterSkip(int count, int skip);

[[noreturn]] void ThrowMissing(std::string_view what);

/// Throws `MissingObjectError` for null.
template <class T>
T& Required(const std::shared_ptr<T>& object, std::string_view what) {
    if (!object) ThrowMissing(what);
    return *object;
}

}  // namespace Vellamir::Common
