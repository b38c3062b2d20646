#pragma once

#include <array>
#include <span>

#include "Engine/Math/Math.h"

namespace Vellamir::Engine {

/// The axes of 3D space: a viewer who looks forward has x on the right and y above.
namespace Axes {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Axes

inline constexpr Quaternion NoRotation{1, 0, 0, 0};
inline constexpr Matrix4 Identity{1};

/// A box whose edges follow the axes.
struct Bounds {
    Vector3 min{};
    Vector3 max{};

    /// The smallest that holds them all; a point at the origin when there is none.
    static Bounds Around(std::span<const Vector3> points);

    std::array<Vector3, 8> Corners() const;
    Vector3 Center() const { return (min + max) * 0.5F; }
    Vector3 Size() const { return max - min; }
};

/// Zero for a vector no longer than 0.00001.
Vector3 Normalized(Vector3 vector);
float SquaredDistance(Vector3 a, Vector3 b);
/// Less than 0.00001 apart; for matrices, in every column.
bool NearlyEqual(Vector3 a, Vector3 b);
bool NearlyEqual(const Matrix4& a, const Matrix4& b);
/// In degrees, from -180 to 180: negative when the cross product of the two points against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// `axis` is a unit vector.
Quaternion Turn(float degrees, Vector3 axis);
/// Takes z to `forward`, and y as near to `up` as it can. No rotation for a zero `forward`; the shortest turn when `up`
/// is zero or parallel to it.
Quaternion LookRotation(Vector3 forward, Vector3 up);

/// Scales, turns, then moves.
Matrix4 Trs(Vector3 position, Quaternion rotation = NoRotation, Vector3 scale = Vector3(1));
/// Undo `Trs`. A mirroring counts as a negative x scale.
Quaternion RotationOf(const Matrix4& matrix);
Vector3 ScaleOf(const Matrix4& matrix);
/// Throws for a matrix that flattens space.
Matrix4 Inverse(const Matrix4& matrix);
/// Without the projective division.
Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);

}  // namespace Vellamir::Engine
