#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A disc of diameter 1 in the xz plane. Its vertices are the centre, then each spoke from the inside out. Its
/// triangles are the bands between rings from the inside out, the fan around the centre, and one empty triangle for
/// each spoke, so that the centre takes as many indices as a band.
class Circle final : public MeshDefinition {
public:
    explicit Circle(int nCircleDivision = 12, int nAreaDivision = 1, float startAngle = 0)
        : nCircleDivision_(nCircleDivision), nAreaDivision_(nAreaDivision), startAngle_(startAngle) {}

    /// Spokes.
    int NCircleDivision() const { return nCircleDivision_; }
    void SetNCircleDivision(int value) { Change(nCircleDivision_, std::max(value, 3), Stale::Both); }
    /// Rings.
    int NAreaDivision() const { return nAreaDivision_; }
    void SetNAreaDivision(int value) { Change(nAreaDivision_, std::max(value, 1), Stale::Both); }
    /// In degrees.
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float value) { Change(startAngle_, value, Stale::Vertices); }

    // Of a regular polygon. They throw when it has no corner.

    static float GetPolyRadiusFromSide(float side, int nVertex);
    static float GetPolySideFromRadius(float radius, int nVertex);
    /// The distance from the centre to a side.
    static float GetTriHeightFromRadius(float radius, int nVertex);

private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
    void Validate() const;

    int nCircleDivision_;
    int nAreaDivision_;
    float startAngle_;
};

}  // namespace Vellamir::Common
