/*
 * Vector, rotation and matrix helpers for 3D space. Trs builds a matrix whose columns are the
 * turned and scaled axes, and RotationOf and ScaleOf read those columns back. Degenerate input
 * mostly gets a fallback, such as a zero vector or no rotation, while Inverse throws.
 */
#include "Engine/Math/Space.h"

#include <cmath>

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {
namespace {

constexpr float Tiny = 1e-5F;

}  // namespace

Bounds Bounds::Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Bounds bounds{points.front(), points.front()};
    for (const Vector3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

std::array<Vector3, 8> Bounds::Corners() const {
    std::array<Vector3, 8> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The three low bits of the index choose max over min for x, y and z: index 5, binary 101,
        // is (max.x, min.y, max.z).
        corners[index] = {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
    return corners;
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vector3{};
}

float SquaredDistance(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b);
}

bool NearlyEqual(Vector3 a, Vector3 b) {
    return SquaredDistance(a, b) < Tiny * Tiny;
}

bool NearlyEqual(const Matrix4& a, const Matrix4& b) {
    for (int column = 0; column < Matrix4::length(); ++column) {
        const Vector4 difference = a[column] - b[column];
        // Negated rather than written with >=, so that a NaN counts as a difference.
        if (!(glm::dot(difference, difference) < Tiny * Tiny)) return false;
    }
    return true;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const Vector3 cross = glm::cross(from, to);
    // Both arguments grow with the lengths of the two vectors, so neither has to be a unit vector.
    const float angle = glm::degrees(std::atan2(glm::length(cross), glm::dot(from, to)));
    return glm::dot(axis, cross) < 0 ? -angle : angle;
}

Quaternion Turn(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    // Not `Normalized`: a tangent taken over a small step is short, and still has a direction.
    const float length = glm::length(forward);
    if (!(length > 0)) return NoRotation;
    const Vector3 z = forward / length;
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // `up` is zero or parallel to `forward`, so it cannot settle the roll.
    if (x == Vector3{}) return Quaternion(Axes::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Matrix4 turn = glm::mat4_cast(rotation);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, Vector4(position, 1)};
}

Quaternion RotationOf(const Matrix4& matrix) {
    // Leaves out the x column, so a mirrored matrix still gives a proper rotation; ScaleOf puts
    // the mirroring into x.
    return LookRotation(Vector3(matrix[2]), Vector3(matrix[1]));
}

Vector3 ScaleOf(const Matrix4& matrix) {
    const glm::mat3 axes(matrix);
    // Lengths lose their sign, and only the determinant still tells of a mirroring.
    const float mirror = glm::determinant(axes) < 0 ? -1.0F : 1.0F;
    return {mirror * glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

Matrix4 Inverse(const Matrix4& matrix) {
    // Turns down a determinant that is zero, subnormal, infinite or NaN.
    if (!std::isnormal(glm::determinant(matrix))) throw InvalidOperationError("The matrix has no inverse");
    return glm::inverse(matrix);
}

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}

}  // namespace Vellamir::Engine
