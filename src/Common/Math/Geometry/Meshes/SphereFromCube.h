#pragma once

#include "Common/Math/Geometry/Meshes/SubdividedCube.h"

namespace Vellamir::Common {

/// A `SubdividedCube`, pushed onto the sphere of diameter 1.
class SphereFromCube final : public SubdividedCube {
public:
    using SubdividedCube::SubdividedCube;

private:
    MeshDefinition Assemble() override;
};

}  // namespace Vellamir::Common
