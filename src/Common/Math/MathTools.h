#pragma once

#include <cstddef>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "Common/System/Range.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common::MathTools {

inline constexpr float GOLDEN_RATIO = std::numbers::phi_v<float>;

/// The part above the floor: -0.25 gives 0.75.
float Decimal(float t);

/// Not clamped.
float Remap(float value, float from1, float to1, float from2, float to2);
/// Stays within `to`.
float Remap(float value, Range from, Range to);
float RemapClamped(float value, float from1, float to1, float from2, float to2);
float RemapClamped(float value, Range from, Range to);
float RemapClampedWithCurve(float value, float from1, float to1, float from2, float to2, const Engine::Curve& curve);
/// Both ranges are taken as running upward from their `start`, also when they are reversed.
float RemapClampedWithCurve(float value, Range from, Range to, const Engine::Curve& curve);

/// The remainder with the sign of `rhs`. For ints, a `rhs` of 0 throws.
float PositiveModulo(float lhs, float rhs);
int PositiveModulo(int lhs, int rhs);

/// Blends along the elements, from the first at 0 to the last at 1; zero when there is none.
Engine::Vector3 Sample(std::span<const Engine::Vector3> points, float coeff);
float Sample(std::span<const float> floats, float coeff);

/// The unbiased estimate; NaN for a single value.
float EstimateVariance(std::span<const float> values);

/// `numberAmount` numbers that add up to `total`. Each cut falls within `partEqualRange` times an equal share, counted
/// from the equal cut before it.
std::vector<int> SplitTotalIntoRandomNumbers(int total, int numberAmount, Range partEqualRange);

/// Throws when there is no weight.
std::size_t GetRandomIndexFromWeights(std::span<const float> weights);

template <class T>
T GetRandomFromWeightedValues(const std::vector<std::pair<T, float>>& values) {
    std::vector<float> weights;
    for (const auto& value : values) weights.push_back(value.second);
    return values[GetRandomIndexFromWeights(weights)].first;
}

}  // namespace Vellamir::Common::MathTools
