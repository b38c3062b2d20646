/*
 * Geometry helpers for points and directions: centroids, nearest and projected points, a random
 * direction, and point sets on circles and spheres. They hold no state of their own, though the
 * random direction draws from the shared generator. Directions that may vanish go through
 * NormalizedOr, which supplies a usable axis instead.
 */
#include "Common/Math/Vector3Tools.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Common/Math/MathTools.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Common::Vector3Tools {
namespace {

using Engine::Normalized;
using Engine::Vector3;
using Engine::Axes::Right;
using Engine::Axes::Up;

constexpr float FullTurn = 2 * Engine::Pi;

Vector3 NormalizedOr(Vector3 vector, Vector3 fallback) {
    const Vector3 unit = Normalized(vector);
    return unit == Vector3{} ? fallback : unit;
}

}  // namespace

Vector3 GetCentroid(std::span<const Vector3> points) {
    return std::accumulate(points.begin(), points.end(), Vector3{}) / static_cast<float>(points.size());
}

Vector3 GetCentroid(std::span<const Vector3> points, std::span<const float> coeffs) {
    // inner_product takes its length from the points alone and would read past a shorter list of
    // coeffs.
    if (points.size() != coeffs.size()) throw Engine::ArgumentError("Arrays must have the same size");
    // The coeffs need not add up to 1: points at 0 and 4 with coeffs 1 and 3 give 12 / 4 = 3.
    return std::inner_product(points.begin(), points.end(), coeffs.begin(), Vector3{}) /
           std::accumulate(coeffs.begin(), coeffs.end(), 0.0F);
}

Vector3 GetRandomVectorOnCone(Vector3 input, float halfAngle) {
    Engine::Random& random = Engine::Random::Shared();
    const float angle = random.Range(0.0F, FullTurn);
    // The offset lies in the disc across the tip of the input, so the result is at least as long
    // as the input. A length of 2 and a half angle of 45 degrees allow up to 2. Distances are
    // drawn evenly, which makes points denser near the axis.
    const float distance = random.Range(0.0F, glm::length(input) * std::tan(glm::radians(halfAngle)));
    const Vector3 forward = Normalized(input);
    // The cross product vanishes when the input points straight up or down; Right is then still
    // perpendicular to it.
    const Vector3 right = NormalizedOr(glm::cross(Up, forward), Right);
    return input + (right * std::cos(angle) + glm::cross(forward, right) * std::sin(angle)) * distance;
}

Vector3 GetNearestVector(Vector3 reference, std::span<const Vector3> vectors) {
    if (vectors.empty()) throw Engine::ArgumentError("No nearest vector. Action: give at least one");
    // Squared distances sort like distances and need no root; on a tie the first vector wins.
    return std::ranges::min(vectors, {}, [&](Vector3 each) { return Engine::SquaredDistance(each, reference); });
}

Vector3 PointProjectedOnPlane(Vector3 point, Vector3 planeOrigin, Vector3 planeNormal) {
    const Vector3 normal = Normalized(planeNormal);
    // The dot product is a distance only because the normal was scaled to length 1.
    return point - normal * glm::dot(point - planeOrigin, normal);
}

std::vector<Vector3> GetUniformPointsOnSphere(int nPoint, float radius) {
    if (nPoint < 0) throw Engine::OutOfRangeError("nPoint cannot be negative");
    std::vector<Vector3> points;
    for (int index = 0; index < nPoint; ++index) {
        const auto step = static_cast<float>(index);
        // Equal steps in height cut a sphere into bands of equal area, which keeps the points
        // even. Four points get the heights 0.75, 0.25, -0.25 and -0.75; the added half keeps them
        // off the poles.
        const float phi = std::acos(1 - 2 * (step + 0.5F) / static_cast<float>(nPoint));
        // Each point is turned about 222.5 degrees from the one before, so neighbouring bands do
        // not line up.
        const float theta = step * FullTurn / MathTools::GOLDEN_RATIO;
        points.push_back(Vector3(std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::cos(phi)) *
                         radius);
    }
    return points;
}

std::vector<Vector3> PointsOnCircle(int nPoints, float circleRadius, Vector3 circleAxis, Vector3 origin) {
    if (nPoints <= 0) throw Engine::ArgumentError("nPoints parameter cannot be less than 1");

    const Vector3 axis = NormalizedOr(circleAxis, Up);
    // Straight up or down there is no hinge, and the circle already lies in the right plane.
    const Vector3 hinge = Normalized(glm::cross(Up, axis));
    // The y of a unit axis is the cosine of its angle to Up. Rounding can push it just past 1,
    // where acos would give NaN, hence the clamp.
    const float tilt = hinge == Vector3{} ? 0 : std::acos(std::clamp(axis.y, -1.0F, 1.0F));
    const Engine::Quaternion rotation = glm::angleAxis(tilt, hinge);

    std::vector<Vector3> points;
    for (int index = 0; index < nPoints; ++index) {
        const float theta = FullTurn / static_cast<float>(nPoints) * static_cast<float>(index);
        points.push_back(origin + rotation * Vector3(std::cos(theta), 0, std::sin(theta)) * circleRadius);
    }
    return points;
}

std::vector<Vector3> GetPointsFromCubeOnSphere(int nSubdivison, float radius, Vector3 origin) {
    // Beyond it, the number of points no longer fits an int.
    constexpr int MaxSubdivisions = 18'000;
    if (nSubdivison > MaxSubdivisions) throw Engine::OutOfRangeError("nSubdivison is too large");

    // A negative count is treated as 0, which leaves only the 8 corners of the cube.
    const int steps = std::max(nSubdivison, 0) + 1;
    std::vector<Vector3> points;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const bool isOnSide = i % steps == 0 || j % steps == 0;
            // Only the surface is visited: on a side every k counts, elsewhere just the two ends.
            // With 2 steps that gives 26 of the 27 grid points. The skipped centre would be a zero
            // vector, which cannot be normalized.
            for (int k = 0; k <= steps; k += isOnSide ? 1 : steps) {
                const Vector3 onCube = Vector3(i, j, k) / static_cast<float>(steps) - 0.5F;
                points.push_back(origin + glm::normalize(onCube) * radius);
            }
        }
    }
    return points;
}

}  // namespace Vellamir::Common::Vector3Tools
