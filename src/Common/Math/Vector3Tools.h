#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Math.h"

namespace Vellamir::Common::Vector3Tools {

/// NaN when there is no point.
Engine::Vector3 GetCentroid(std::span<const Engine::Vector3> points);
/// Weighted; throws unless there is one coefficient for each point.
Engine::Vector3 GetCentroid(std::span<const Engine::Vector3> points, std::span<const float> coeffs);

/// A point of the disc that closes the cone around `input`; `halfAngle` is in degrees.
Engine::Vector3 GetRandomVectorOnCone(Engine::Vector3 input, float halfAngle);
/// The earliest of the nearest. Throws when there is none.
Engine::Vector3 GetNearestVector(Engine::Vector3 reference, std::span<const Engine::Vector3> vectors);
/// The point itself when the normal has no length.
Engine::Vector3 PointProjectedOnPlane(Engine::Vector3 point, Engine::Vector3 planeOrigin, Engine::Vector3 planeNormal);

/// Along a golden-angle spiral. Throws on a negative count.
std::vector<Engine::Vector3> GetUniformPointsOnSphere(int nPoint, float radius);
/// Throws on a count below 1.
std::vector<Engine::Vector3> PointsOnCircle(int nPoints, float circleRadius, Engine::Vector3 circleAxis,
                                            Engine::Vector3 origin);
/// The lattice points on a cube's surface, pushed out onto the sphere.
std::vector<Engine::Vector3> GetPointsFromCubeOnSphere(int nSubdivison, float radius, Engine::Vector3 origin);

}  // namespace Vellamir::Common::Vector3Tools
