#pragma once

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A cube of side 1 around the origin, whose faces share its eight vertices.
class Cube final : public MeshDefinition {
private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
};

}  // namespace Vellamir::Common
