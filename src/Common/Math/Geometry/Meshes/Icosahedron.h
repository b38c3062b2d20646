#pragma once

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// Twenty triangles over twelve points of the sphere of diameter 1.
class Icosahedron final : public MeshDefinition {
private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
};

}  // namespace Vellamir::Common
