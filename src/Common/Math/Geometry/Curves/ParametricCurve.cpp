/*
 * Builds the public measurements of a curve on the point formula that a subclass supplies in its
 * own space. Tangent and curvature come from differences unless the subclass overrides them.
 * Points go through the whole transform, directions through its rotation only. Length, centroid
 * and closest point are estimates from samples evenly spread over t, so a higher precision costs
 * more evaluations and follows the curve more closely.
 */
#include "Common/Math/Geometry/Curves/ParametricCurve.h"

#include <algorithm>
#include <limits>

#include "Common/Math/Geometry/Functions/ConstantParametricFunction.h"
#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {
namespace {

using Engine::Normalized;
using Engine::Quaternion;
using Engine::Vector3;

constexpr float DifferenceStep = 0.001F;

// Gives the plain difference, not divided by the step, so its length is no measure of speed.
template <class Function>
Vector3 ForwardDifference(float t, Function function) {
    // Near the end the interval moves back to stay within the curve: t = 1 compares 1 with 0.999.
    // The end is then written as 1 itself, free of rounding.
    const float from = std::min(t, 1 - DifferenceStep);
    return function(from < t ? 1 : t + DifferenceStep) - function(from);
}

// Points away from the bend: a tangent along +x with curvature along +y gives -y.
Vector3 OutwardNormal(Vector3 tangent, Vector3 curvature) {
    const Vector3 direction = Normalized(tangent);
    const Vector3 binormal = glm::cross(Normalized(direction + curvature), direction);
    return Normalized(glm::cross(binormal, direction));
}

}  // namespace

ParametricCurve::ParametricCurve() : normalProfile(std::make_shared<ConstantParametricFunction>(Engine::Axes::Up)) {}

void ParametricCurve::SetTransformMatrix(const Engine::Matrix4& matrix) {
    // An all-zero matrix counts as the identity; used as it is, it would make every weight 0 and
    // GetPoint throw.
    transformMatrix_ = Engine::NearlyEqual(matrix, Engine::Matrix4(0)) ? Engine::Identity : matrix;
    rotation_ = Engine::RotationOf(transformMatrix_);
}

// Adds up straight chords, one fewer than the samples: a precision of 5 gives 4. A precision of 1
// or less gives 0.
void ParametricCurve::ComputeLength(int precision) {
    length_ = 0;
    Vector3 previous = GetPoint(0);
    for (int sample = 1; sample < precision; ++sample) {
        const Vector3 point = GetPoint(RatioAlong(sample, precision));
        length_ += glm::distance(previous, point);
        previous = point;
    }
}

// The mean of samples even in t, not in distance, so stretches where the curve moves slowly weigh
// more.
void ParametricCurve::ComputeCentroid(int precision) {
    RequireAtLeast(precision, 1, "The number of samples");
    Vector3 sum{};
    for (int sample = 0; sample < precision; ++sample) sum += GetPoint(RatioAlong(sample, precision));
    centroid_ = sum / static_cast<float>(precision);
}

Vector3 ParametricCurve::GetPoint(float t) const {
    const Engine::Vector4 point = transformMatrix_ * Engine::Vector4(GetPointInternal(GetClampedT(t)), 1);
    // The division matters for matrices with perspective; otherwise the weight is 1.
    return Vector3(point) / RequireNonZero(point.w, "The weight of a transformed point");
}

Vector3 ParametricCurve::GetTangent(float t) const {
    return rotation_ * GetTangentInternal(GetClampedT(t));
}

Vector3 ParametricCurve::GetNormal(float t) const {
    return rotation_ * Required(normalProfile, "The normal profile").GetValue({GetClampedT(t)});
}

Vector3 ParametricCurve::GetCurvature(float t) const {
    return rotation_ * GetCurvatureInternal(t);
}

Quaternion ParametricCurve::GetRotation(float t) const {
    return Engine::LookRotation(GetTangent(t), GetNormal(t));
}

Quaternion ParametricCurve::GetInverseRotation(float t) const {
    // Not a second look rotation: the two must also agree where the tangent runs along the normal.
    return GetRotation(t) * Engine::Turn(180, Engine::Axes::Up);
}

// Squared distances are enough to compare. The first of equally near samples wins, and a precision
// of 0 gives the origin with a ratio of 0.
Vector3 ParametricCurve::GetClosestPoint(Vector3 position, float& ratio, int precision) const {
    ratio = 0;
    Vector3 closest{};
    float best = std::numeric_limits<float>::infinity();
    for (int sample = 0; sample < precision; ++sample) {
        const Vector3 point = GetPoint(RatioAlong(sample, precision));
        if (const float distance = Engine::SquaredDistance(point, position); distance < best) {
            best = distance;
            closest = point;
            ratio = RatioAlong(sample, precision);
        }
    }
    return closest;
}

Vector3 ParametricCurve::GetClosestPoint(Vector3 position, int precision) const {
    float ratio = 0;
    return GetClosestPoint(position, ratio, precision);
}

Vector3 ParametricCurve::GetClosestTangent(Vector3 position, int precision) const {
    return GetTangent(ClosestRatio(position, precision));
}

Vector3 ParametricCurve::GetClosestNormal(Vector3 position, int precision) const {
    return GetNormal(ClosestRatio(position, precision));
}

Quaternion ParametricCurve::GetClosestRotation(Vector3 position, int precision) const {
    return GetRotation(ClosestRatio(position, precision));
}

float ParametricCurve::ClosestRatio(Vector3 position, int precision) const {
    float ratio = 0;
    GetClosestPoint(position, ratio, precision);
    return ratio;
}

// Works in transformed space, since both vectors are already rotated.
Vector3 ParametricCurve::FrenetSerretNormal(Parameters ts) const {
    return OutwardNormal(GetTangent(ts[0]), GetCurvature(ts[0]));
}

// Uses the untransformed vectors because GetNormal rotates what a profile returns; rotating here
// too would do it twice. Holding a clone lets the profile outlive this curve, and lets the curve
// take it as its own profile without owning itself in a circle.
FunctionPtr ParametricCurve::FrenetSerretProfile() const {
    return std::make_shared<CustomParametricFunction>([curve = Clone()](Parameters ts) {
        return OutwardNormal(curve->GetTangentInternal(ts[0]), curve->GetCurvatureInternal(ts[0]));
    });
}

Vector3 ParametricCurve::GetTangentInternal(float t) const {
    return ForwardDifference(t, [this](float at) { return GetPointInternal(at); });
}

Vector3 ParametricCurve::GetCurvatureInternal(float t) const {
    return ForwardDifference(t, [this](float at) { return GetTangentInternal(at); });
}

// Stops a copy from sharing its normal profile and drops the measurements taken before. No
// computed length is negative, so -1 cannot be mistaken for one.
void ParametricCurve::Detach() {
    if (normalProfile) normalProfile = normalProfile->Clone();
    length_ = -1;
    centroid_ = {};
}

}  // namespace Vellamir::Common
