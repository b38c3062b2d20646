/*
 * Scalar helpers for remapping, wrapping, sampling, statistics and random choice. The clamped
 * remaps share ClampedRatio or the methods of Range, and both Sample overloads share one template.
 * The random functions draw from outside state, so their results differ between calls.
 */
#include "Common/Math/MathTools.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"

namespace Vellamir::Common::MathTools {
namespace {

template <class T>
T SampleAlong(std::span<const T> elements, float coeff) {
    if (elements.empty()) return T{};
    // Five elements at 0.6 give position 2.4: elements 2 and 3 blended by 0.4.
    const float position = static_cast<float>(elements.size() - 1) * Engine::Clamp01(coeff);
    const auto index = static_cast<std::size_t>(position);
    // At 1, or with a lone element, there is no next element to blend with.
    if (index + 1 >= elements.size()) return elements.back();
    return Engine::Lerp(elements[index], elements[index + 1], Decimal(position));
}

float ClampedRatio(float value, float from, float to) {
    // Reversed bounds work too: 3 between 10 and 0 gives -7 / -10 = 0.7.
    return Engine::Clamp01((value - from) / (to - from));
}

}  // namespace

float Decimal(float t) {
    return t - std::floor(t);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return Engine::LerpUnclamped(from2, to2, (value - from1) / (to1 - from1));
}

float Remap(float value, Range from, Range to) {
    return to.LerpUnclamped(from.InverseLerp(value));
}

float RemapClamped(float value, float from1, float to1, float from2, float to2) {
    return Engine::LerpUnclamped(from2, to2, ClampedRatio(value, from1, to1));
}

float RemapClamped(float value, Range from, Range to) {
    return to.Lerp(from.InverseLerp(value));
}

float RemapClampedWithCurve(float value, float from1, float to1, float from2, float to2, const Engine::Curve& curve) {
    // Only the input of the curve is clamped, so a curve that rises above 1 carries the result
    // past to2.
    return Engine::LerpUnclamped(from2, to2, curve.Evaluate(ClampedRatio(value, from1, to1)));
}

float RemapClampedWithCurve(float value, Range from, Range to, const Engine::Curve& curve) {
    return curve.Evaluate(Engine::Clamp01((value - from.start) / from.Delta())) * to.Delta() + to.start;
}

float PositiveModulo(float lhs, float rhs) {
    // The first remainder may be negative, so rhs is added; the second brings the sum back in
    // range. For -1 and 4: -1, then 3, then 3.
    return std::fmod(std::fmod(lhs, rhs) + rhs, rhs);
}

int PositiveModulo(int lhs, int rhs) {
    if (rhs == 0) throw Engine::ArgumentError("rhs must not be 0");
    // In 64 bits, because a remainder plus a large divisor may not fit an int. For -7 and 3: -1 +
    // 3 = 2.
    const std::int64_t divisor = rhs;
    return static_cast<int>((lhs % divisor + divisor) % divisor);
}

Engine::Vector3 Sample(std::span<const Engine::Vector3> points, float coeff) {
    return SampleAlong(points, coeff);
}

float Sample(std::span<const float> floats, float coeff) {
    return SampleAlong(floats, coeff);
}

float EstimateVariance(std::span<const float> values) {
    const auto count = static_cast<float>(values.size());
    const float mean = std::accumulate(values.begin(), values.end(), 0.0F) / count;
    float squares = 0;
    for (const float value : values) squares += (value - mean) * (value - mean);
    // For 1, 2 and 3 the mean is 2 and the squares add up to 2, so the result is 2 / 2 = 1.
    return squares / (count - 1);
}

std::vector<int> SplitTotalIntoRandomNumbers(int total, int numberAmount, Range partEqualRange) {
    if (numberAmount < 1) throw Engine::ArgumentError("numberAmount must be positive");

    // Rounded toward zero; what is lost ends up in the last number. For a total of 10 in 3 parts
    // the share is 3, and random offsets of 2 and 1 cut at 2, 4 and 10, which gives 2, 2 and 6.
    const int share = total / numberAmount;
    const auto scale = static_cast<float>(share);
    const Range cutRange{partEqualRange.Min() * scale, partEqualRange.Max() * scale};
    std::vector<int> numbers;
    int lastCut = 0;
    const auto cutAt = [&](int cut) {
        // Subtracted as double, since the difference of two ints may not fit an int.
        numbers.push_back(Engine::ToInt(static_cast<double>(cut) - lastCut));
        lastCut = cut;
    };
    for (int index = 0; index < numberAmount - 1; ++index) {
        const int cut = Engine::SaturatingAdd(index * share, cutRange.RandomToInt(true));
        // From the second cut on, a cut never falls behind the one before, so the numbers between
        // the first and the last are not negative.
        cutAt(index == 0 ? cut : std::max(cut, lastCut));
    }
    cutAt(total);
    return numbers;
}

std::size_t GetRandomIndexFromWeights(std::span<const float> weights) {
    if (weights.empty()) throw Engine::ArgumentError("Nothing to choose from. Action: give at least one value");

    // Walks the weights until the drawn amount is used up. Weights 1 and 3 with a draw of 0.5
    // start at 2, leave 1, then -2, and so choose index 1.
    double left = std::accumulate(weights.begin(), weights.end(), 0.0) * Engine::Random::Shared().Value();
    for (std::size_t index = 0; index < weights.size(); ++index) {
        left -= weights[index];
        if (left <= 0) return index;
    }
    // A NaN weight leads here, since it makes the sum NaN and no comparison with that succeeds.
    Log::Warning("GetRandomFromWeightedValues: Should not happen. We'll return the first value of the array.");
    return 0;
}

}  // namespace Vellamir::Common::MathTools
