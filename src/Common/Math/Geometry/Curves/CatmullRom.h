#pragma once

#include <utility>

#include "Common/Math/Geometry/Curves/PointSpline.h"

namespace Vellamir::Common {

/// A spline through its control points, of which it takes at least three. An open one starts at the second.
class CatmullRom final : public PointSpline {
public:
    /// How the knots follow the distances between control points: 0 is uniform, 0.5 centripetal, 1 chordal.
    float alpha = 1;

    CatmullRom() = default;
    /// Takes the samples themselves. To give control points, also give the number of slices.
    explicit CatmullRom(Points samples) : PointSpline(std::move(samples)) {}
    CatmullRom(Points controls, int slices, bool closed = false, float knotPower = 1);

    void GenerateSpline() override;
    /// The knot of `p1`, when that of `p0` is `t`.
    float GetT(float t, Engine::Vector3 p0, Engine::Vector3 p1) const;
    CurvePtr Clone() const override;

private:
    /// Adds the samples strictly between `p1` and `p2`.
    void AddSlice(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3);
};

}  // namespace Vellamir::Common
