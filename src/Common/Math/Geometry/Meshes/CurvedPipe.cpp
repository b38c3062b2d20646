/*
 * Builds a hollow tube as two walls swept along a curve and joined by a band at each end. The
 * vertices hold the inner wall ring by ring, then the outer wall in the same order, so the outer
 * twin of a vertex lies nCircleDivision_ * nLengthDivision_ further on, and the triangles depend
 * on that. A profile the pipe made itself is remade when the start angle changes; a caller's is
 * left alone.
 */
#include "Common/Math/Geometry/Meshes/CurvedPipe.h"

#include <vector>

#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {
namespace {

using Engine::Vector3;

/// It holds the angle and not the pipe, which it may outlive.
CustomParametricFunction RoundProfile(float startAngle) {
    // The radius is the sum of the last two parameters: an inner radius of 0.3 and a depth of 0.2
    // put the point at 0.5.
    return CustomParametricFunction(
        [startAngle](Parameters ts) { return Vector3(OnUnitCircle(ts[0], startAngle) * (ts[2] + ts[3]), 0); });
}

}  // namespace

CurvedPipe::CurvedPipe(const CurvePtr& curve, const FunctionPtr& profileCurve, const FunctionPtr& scaleCurve,
                       float minorRadius, float majorRadius, float startAngle, int nCircleDivision, int nLengthDivision)
    : SweptMesh(curve, profileCurve, RoundProfile(startAngle), scaleCurve),
      startAngle_(startAngle),
      nCircleDivision_(nCircleDivision),
      nLengthDivision_(nLengthDivision),
      minorRadius_(minorRadius),
      majorRadius_(majorRadius),
      ownProfile_(profileCurve ? nullptr : Profile()) {}

void CurvedPipe::SetStartAngle(float value) {
    // Comparing the pointers keeps a profile that was set later through SetProfileCurve from being
    // overwritten.
    if (!Change(startAngle_, value, Stale::Vertices) || !ownProfile_ || Profile() != ownProfile_) return;
    ownProfile_ = RoundProfile(startAngle_).Clone();
    SetProfile(ownProfile_);
}

Vector3 CurvedPipe::DefaultProfile(Parameters ts) const {
    return RoundProfile(startAngle_).GetValue(ts);
}

void CurvedPipe::BuildTrianglesInternal() {
    Validate();
    const int n = nCircleDivision_;
    // With 12 vertices in a ring and 24 rings, the outer wall starts at 288 and the last inner
    // ring at 276.
    const int outer = n * nLengthDivision_;
    const int lastRing = outer - n;
    std::vector<int> triangles;
    for (int ring = 0; ring < lastRing; ring += n) {
        for (int index = 0; index < n; ++index) {
            const int here = ring + index;
            const int next = ring + (index + 1) % n;
            AddTriangle(triangles, outer + here, outer + next, outer + here + n);
            AddTriangle(triangles, outer + here + n, outer + next, outer + next + n);
            // The inner wall winds the other way, to face the hollow.
            AddTriangle(triangles, here + n, next, here);
            AddTriangle(triangles, next + n, next, here + n);
        }
    }
    // The end bands add no vertices of their own: they join the two walls at the first ring and at
    // the last.
    for (int here = 0; here < n; ++here) {
        const int next = (here + 1) % n;
        AddTriangle(triangles, here, next, outer + here);
        AddTriangle(triangles, outer + here, next, outer + next);
        AddTriangle(triangles, outer + lastRing + here, lastRing + next, lastRing + here);
        AddTriangle(triangles, outer + lastRing + here, outer + lastRing + next, lastRing + next);
    }
    SetTriangles(std::move(triangles));
}

void CurvedPipe::BuildVerticesInternal() {
    Validate();
    std::vector<Vector3> vertices;
    // Depth 0 comes first because the triangles expect the inner wall at index 0.
    for (const float depth : {0.0F, majorRadius_ - minorRadius_}) {
        for (int ring = 0; ring < nLengthDivision_; ++ring) {
            const float along = RatioAlong(ring, nLengthDivision_);
            const Engine::Matrix4 section = SectionAt(along, along);
            for (int index = 0; index < nCircleDivision_; ++index) {
                const float around = RatioAround(index, nCircleDivision_);
                vertices.push_back(Engine::TransformPoint(section, ProfileAt({around, along, minorRadius_, depth})));
            }
        }
    }
    SetLocalVertices(std::move(vertices));
}

void CurvedPipe::Validate() const {
    RequireAtLeast(nCircleDivision_, 3, "The number of vertices in a ring");
    RequireAtLeast(nLengthDivision_, 2, "The number of rings");
}

}  // namespace Vellamir::Common
