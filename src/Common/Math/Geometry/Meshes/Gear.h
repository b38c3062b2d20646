/*
 * Keeps the parameters of a gear and marks what a setter makes stale: the tooth count changes both
 * arrays, while the two lengths only move vertices and leave the triangles valid.
 */
#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A toothed wheel of height 1 around the y axis.
class Gear final : public MeshDefinition {
public:
    explicit Gear(int nTooth, float radius = 0.4F, float teethHeight = 0.1F)
        : nTooth_(nTooth), radius_(radius), toothHeight_(teethHeight) {}

    int NTooth() const { return nTooth_; }
    // Clamps to 3, though a gear constructed with 1 or 2 teeth still builds.
    void SetNTooth(int value) { Change(nTooth_, std::max(3, value), Stale::Both); }
    /// At the foot of the teeth.
    float Radius() const { return radius_; }
    void SetRadius(float value) { Change(radius_, value, Stale::Vertices); }
    // Added to `Radius()` at the tips: 0.4 + 0.1 reaches 0.5 by default.
    float ToothHeight() const { return toothHeight_; }
    void SetToothHeight(float value) { Change(toothHeight_, value, Stale::Vertices); }

private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
    int RingSize() const;

    int nTooth_;
    float radius_;
    float toothHeight_;
};

}  // namespace Vellamir::Common
