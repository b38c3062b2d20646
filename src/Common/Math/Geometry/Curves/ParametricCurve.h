#pragma once

#include <memory>

#include "Common/Math/Geometry/Curves/IParametricCurve.h"
#include "Common/Math/Geometry/Functions/IParametricFunction.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Common {

/// What all curves share. A kind describes itself in its own space over its whole range; this class applies the window
/// and the transform, once. A `precision` is a number of samples.
class ParametricCurve : public IParametricCurve {
public:
    static constexpr int DefaultPrecision = 50;

    /// The normal in the curve's own space, by windowed t. Up by default.
    FunctionPtr normalProfile;
    /// The window: the stretch of the kind's own range that t runs over. It may run backwards.
    float startRatio = 0;
    float endRatio = 1;

    /// The all-zero matrix counts as the identity. Directions take its rotation alone.
    const Engine::Matrix4& TransformMatrix() const { return transformMatrix_; }
    void SetTransformMatrix(const Engine::Matrix4& matrix);

    /// As last computed: -1 and zero at first.
    float Length() const final { return length_; }
    Engine::Vector3 Centroid() const final { return centroid_; }
    void ComputeLength(int precision = DefaultPrecision);
    /// Throws without a sample.
    void ComputeCentroid(int precision = DefaultPrecision);

    Engine::Vector3 GetPoint(float t) const final;
    Engine::Vector3 GetTangent(float t) const final;
    Engine::Vector3 GetNormal(float t) const override;
    /// This `t` does not go through the window. Throws `NotImplementedError` for a kind that has none.
    Engine::Vector3 GetCurvature(float t) const;
    Engine::Quaternion GetRotation(float t) const final;
    Engine::Quaternion GetInverseRotation(float t) const final;
    Engine::Matrix4 GetMatrix(float t) const { return Engine::Trs(GetPoint(t), GetRotation(t)); }
    Engine::Matrix4 GetInverseMatrix(float t) const { return glm::inverse(GetMatrix(t)); }
    /// Clamps `t` and takes it through the window.
    virtual float GetClampedT(float t) const { return WindowAt(t); }
    /// The window alone, whatever a kind adds to it.
    float WindowAt(float t) const { return Engine::Lerp(startRatio, endRatio, t); }

    /// The earliest of the nearest samples; zero when there is none.
    Engine::Vector3 GetClosestPoint(Engine::Vector3 position, float& ratio, int precision = DefaultPrecision) const;
    Engine::Vector3 GetClosestPoint(Engine::Vector3 position, int precision = DefaultPrecision) const;
    Engine::Vector3 GetClosestTangent(Engine::Vector3 position, int precision = DefaultPrecision) const;
    Engine::Vector3 GetClosestNormal(Engine::Vector3 position, int precision = DefaultPrecision) const;
    Engine::Quaternion GetClosestRotation(Engine::Vector3 position, int precision = DefaultPrecision) const;

    /// Points away from the centre of the bend at `ts[0]`; zero where the curve is straight.
    Engine::Vector3 FrenetSerretNormal(Parameters ts) const;
    /// That normal as a `normalProfile`. It owns a clone of the curve as it is now, and so may outlive it.
    FunctionPtr FrenetSerretProfile() const;

    /// An independent curve of the same shape, with no length or centroid computed.
    virtual std::shared_ptr<ParametricCurve> Clone() const = 0;

protected:
    ParametricCurve();

    virtual Engine::Vector3 GetPointInternal(float t) const = 0;
    /// By default the difference of the points, and of the tangents, over a thousandth of the range.
    virtual Engine::Vector3 GetTangentInternal(float t) const;
    virtual Engine::Vector3 GetCurvatureInternal(float t) const;

    /// For `Clone`: a copy that shares nothing with `curve` through this class.
    template <class Kind>
    static std::shared_ptr<Kind> CopyOf(const Kind& curve) {
        auto copy = std::make_shared<Kind>(curve);
        copy->ParametricCurve::Detach();
        return copy;
    }

private:
    void Detach();
    float ClosestRatio(Engine::Vector3 position, int precision) const;

    float length_ = -1;
    Engine::Vector3 centroid_{};
    Engine::Matrix4 transformMatrix_ = Engine::Identity;
    Engine::Quaternion rotation_ = Engine::NoRotation;
};

using CurvePtr = std::shared_ptr<ParametricCurve>;

}  // namespace Vellamir::Common
