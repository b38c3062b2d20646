#pragma once

#include "Common/Math/Geometry/Curves/ParametricCurve.h"

namespace Vellamir::Common {

/// A Bézier curve between two positions, with two inner control points: despite its name, a cubic one.
class QuadraticBezier : public ParametricCurve {
public:
    using Point = Engine::Vector3;

    Point startPosition{};
    Point endPosition{};
    /// The inner control points: positions, not directions.
    Point startTangent{};
    Point endTangent{};

    QuadraticBezier() = default;
    QuadraticBezier(Point start, Point startHandle, Point end, Point endHandle)
        : startPosition(start), endPosition(end), startTangent(startHandle), endTangent(endHandle) {}

    // All clamp `t`, but for the derivative over three points.

    using ParametricCurve::GetPoint;
    static Point GetPoint(Point p0, Point p1, Point p2, float t);
    static Point GetPoint(Point p0, Point p1, Point p2, Point p3, float t);
    static Point GetFirstDerivative(Point p0, Point p1, Point p2, float t);
    static Point GetFirstDerivative(Point p0, Point p1, Point p2, Point p3, float t);
    static Point GetSecondDerivative(Point p0, Point p1, Point p2, Point p3, float t);

    CurvePtr Clone() const override { return CopyOf(*this); }

protected:
    Point GetPointInternal(float t) const override;
    Point GetTangentInternal(float t) const override;
    Point GetCurvatureInternal(float t) const override;
};

}  // namespace Vellamir::Common
