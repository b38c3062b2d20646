#pragma once

namespace Vellamir::Common {

// Annotations that describe a field to an editing tool. The running game reads neither.

/// A reference to a parametric curve of any kind.
struct ParametricCurveAttribute {};

/// A reference to a parametric function of any kind.
struct ParametricFunctionAttribute {};

}  // namespace Vellamir::Common
