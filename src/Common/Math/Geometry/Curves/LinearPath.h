#pragma once

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Curves/ParametricCurve.h"
#include "Common/Math/MathTools.h"

namespace Vellamir::Common {

/// Straight segments through points, each taking an equal share of t.
class LinearPath final : public ParametricCurve {
public:
    std::vector<Engine::Vector3> points;

    LinearPath() = default;
    explicit LinearPath(std::vector<Engine::Vector3> path) : points(std::move(path)) {}

    CurvePtr Clone() const override { return CopyOf(*this); }

private:
    Engine::Vector3 GetPointInternal(float t) const override { return MathTools::Sample(points, t); }
};

}  // namespace Vellamir::Common
