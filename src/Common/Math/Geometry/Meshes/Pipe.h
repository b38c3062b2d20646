/*
 * Holds the parameters of a hollow pipe and tells the base class, through `Change`, which part of
 * the mesh a setter puts out of date. The constructor stores its arguments as given, so a bad
 * count shows up only when the mesh is built.
 */
#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A hollow `Frustum`: the wall between two radii around the y axis.
class Pipe final : public MeshDefinition {
public:
    explicit Pipe(int nCircleDivision = 12, float startAngle = 0, float minorRadius = 0.4F, float majorRadius = 0.5F,
                  Engine::Vector3 summitScale = {})
        : nCircleDivision_(nCircleDivision),
          startAngle_(startAngle),
          minorRadius_(minorRadius),
          majorRadius_(majorRadius),
          summitScale_(summitScale) {}

    int NCircleDivision() const { return nCircleDivision_; }
    // The count decides both the number of vertices and how the triangles index them, so both go
    // stale. A 2 becomes 3 here.
    void SetNCircleDivision(int value) { Change(nCircleDivision_, std::max(3, value), Stale::Both); }
    /// In degrees.
    float StartAngle() const { return startAngle_; }
    // Angle, radii and summit scale only move vertices; the triangles depend on the count alone
    // and stay valid.
    void SetStartAngle(float value) { Change(startAngle_, value, Stale::Vertices); }
    float MinorRadius() const { return minorRadius_; }
    void SetMinorRadius(float value) { Change(minorRadius_, value, Stale::Vertices); }
    float MajorRadius() const { return majorRadius_; }
    void SetMajorRadius(float value) { Change(majorRadius_, value, Stale::Vertices); }
    /// Scales the top rings about the origin: 1 gives a straight pipe of height 1.
    Engine::Vector3 SummitScale() const { return summitScale_; }
    void SetSummitScale(Engine::Vector3 value) { Change(summitScale_, value, Stale::Vertices); }

private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
    // Both builders must go through this check, because the constructor does not clamp the count.
    int RingSize() const;

    int nCircleDivision_;
    float startAngle_;
    float minorRadius_;
    float majorRadius_;
    Engine::Vector3 summitScale_;
};

}  // namespace Vellamir::Common
