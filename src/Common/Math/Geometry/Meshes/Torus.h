/*
 * Holds the two radii and two counts of a torus and marks what each change puts out of date. The
 * setters raise a count below 3 to 3, whereas the constructor stores it unchanged and the build
 * then throws.
 */
#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A ring around the y axis. "Major" is around that axis, "minor" around the ring's own tube.
class Torus final : public MeshDefinition {
public:
    explicit Torus(float majorRadius = 0.5F, float minorRadius = 0.15F, int nMajorDivision = 24,
                   int nMinorDivision = 12)
        : majorRadius_(majorRadius),
          minorRadius_(minorRadius),
          nMinorDivision_(nMinorDivision),
          nMajorDivision_(nMajorDivision) {}

    float MajorRadius() const { return majorRadius_; }
    // Radii only move vertices; the triangles are worked out from the counts alone.
    void SetMajorRadius(float value) { Change(majorRadius_, value, Stale::Vertices); }
    float MinorRadius() const { return minorRadius_; }
    void SetMinorRadius(float value) { Change(minorRadius_, value, Stale::Vertices); }
    int NMinorDivision() const { return nMinorDivision_; }
    // Changes the length of every ring, and so the index of each vertex after the first ring.
    void SetNMinorDivision(int value) { Change(nMinorDivision_, std::max(3, value), Stale::Both); }
    int NMajorDivision() const { return nMajorDivision_; }
    void SetNMajorDivision(int value) { Change(nMajorDivision_, std::max(3, value), Stale::Both); }

private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
    // Throws if either count is below 3; it changes nothing.
    void Validate() const;

    float majorRadius_;
    float minorRadius_;
    int nMinorDivision_;
    int nMajorDivision_;
};

}  // namespace Vellamir::Common
