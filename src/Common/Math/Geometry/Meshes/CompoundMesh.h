#pragma once

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A type whose vertices and triangles come out of one computation, so that one build serves both.
class CompoundMesh : public MeshDefinition {
protected:
    /// The whole shape, before the transform.
    virtual MeshDefinition Assemble() = 0;

private:
    void BuildTrianglesInternal() final;
    void BuildVerticesInternal() final;
};

}  // namespace Vellamir::Common
