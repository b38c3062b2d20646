#include "Common/Math/Geometry/Curves/QuadraticBezier.h"

namespace Vellamir::Common {

using Engine::Lerp;
using Engine::Vector3;

Vector3 QuadraticBezier::GetPoint(Point p0, Point p1, Point p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vector3 QuadraticBezier::GetPoint(Point p0, Point p1, Point p2, Point p3, float t) {
    return Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

// The derivative of a Bézier curve is its degree times the curve over the steps between its control points.

Vector3 QuadraticBezier::GetFirstDerivative(Point p0, Point p1, Point p2, float t) {
    return 2.0F * Engine::LerpUnclamped(p1 - p0, p2 - p1, t);
}

Vector3 QuadraticBezier::GetFirstDerivative(Point p0, Point p1, Point p2, Point p3, float t) {
    return 3.0F * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

Vector3 QuadraticBezier::GetSecondDerivative(Point p0, Point p1, Point p2, Point p3, float t) {
    return 3.0F * GetFirstDerivative(p1 - p0, p2 - p1, p3 - p2, Engine::Clamp01(t));
}

Vector3 QuadraticBezier::GetPointInternal(float t) const {
    return GetPoint(startPosition, startTangent, endTangent, endPosition, t);
}

Vector3 QuadraticBezier::GetTangentInternal(float t) const {
    // The derivative vanishes at an end whose control point lies on it.
    if (t <= 0 && Engine::NearlyEqual(startPosition, startTangent)) return GetPointInternal(0.1F) - GetPointInternal(0);
    if (t >= 1 && Engine::NearlyEqual(endTangent, endPosition)) {
        return GetFirstDerivative(startPosition, startTangent, endPosition, 1);
    }
    return GetFirstDerivative(startPosition, startTangent, endTangent, endPosition, t);
}

Vector3 QuadraticBezier::GetCurvatureInternal(float t) const {
    return GetSecondDerivative(startPosition, startTangent, endTangent, endPosition, t);
}

}  // namespace Vellamir::Common
