#include "Common/Math/Geometry/Meshes/CompoundMesh.h"

namespace Vellamir::Common {

void CompoundMesh::BuildTrianglesInternal() {
    MeshDefinition shape = Assemble();
    SetTriangles(shape.Triangles());
    // Edits to the vertices are kept for as long as the new triangles fit them.
    if (AreVerticesDirty() || NVertex() != shape.NVertex()) SetLocalVertices(shape.Vertices());
}

void CompoundMesh::BuildVerticesInternal() {
    MeshDefinition shape = Assemble();
    SetTriangles(shape.Triangles());
    SetLocalVertices(shape.Vertices());
}

}  // namespace Vellamir::Common
