#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/CompoundMesh.h"

namespace Vellamir::Common {

/// A subdivided icosahedron, pushed onto the sphere of diameter 1.
class GeodicSphere final : public CompoundMesh {
public:
    explicit GeodicSphere(int quality) : quality_(quality) {}

    /// The parts that each edge of the icosahedron is cut into; 0 counts as 1.
    int Quality() const { return quality_; }
    void SetQuality(int value) { Change(quality_, std::max(0, value), Stale::Both); }

private:
    MeshDefinition Assemble() override;

    int quality_;
};

}  // namespace Vellamir::Common
