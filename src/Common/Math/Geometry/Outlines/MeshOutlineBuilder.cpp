/*
 * Builds the shell on a copy, so that the source mesh keeps its data. Vertices at one position
 * move along one direction, the normalized sum of their normals; moved each along its own, they
 * would tear the shell open at hard edges. Then the triangles are reversed, and normals and bounds
 * are computed anew.
 */
#include "Common/Math/Geometry/Outlines/MeshOutlineBuilder.h"

#include <numeric>
#include <vector>

#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/VertexGrid.h"
#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"

namespace Vellamir::Common {

using Engine::Vector3;

/// The vertices at one position.
struct MeshOutlineBuilder::VertexReferences {
    Vector3 vertex;
    std::vector<int> indexes;
    std::vector<Vector3> normals;

    Vector3 Outward() const { return Engine::Normalized(std::accumulate(normals.begin(), normals.end(), Vector3{})); }
};

MeshOutlineBuilder& MeshOutlineBuilder::SetMesh(Source mesh) {
    mesh_ = std::move(mesh);
    return *this;
}

MeshOutlineBuilder& MeshOutlineBuilder::SetSize(float size) {
    size_ = size;
    return *this;
}

std::shared_ptr<Engine::Mesh3D> MeshOutlineBuilder::Build() const {
    if (!mesh_) throw Engine::InvalidOperationError("Cannot build without Mesh");
    auto shell = std::make_shared<Engine::Mesh3D>(*mesh_);
    if (shell->Normals().empty()) shell->RecalculateNormals();

    std::vector<Vector3> vertices = shell->Vertices();
    for (const std::vector<int>& indexes : MeshTools::GroupByPosition(vertices)) {
        const VertexReferences group{vertices[indexes.front()], indexes, PositionsAt(shell->Normals(), indexes)};
        for (const int index : group.indexes) vertices[index] = group.vertex + group.Outward() * size_;
    }
    shell->SetVertices(std::move(vertices));
    // Read backwards, the triangle 0, 1, 2 becomes 2, 1, 0, which turns its face around. The
    // normals are recalculated after this, because they depend on the winding.
    shell->SetTriangles({mesh_->Triangles().rbegin(), mesh_->Triangles().rend()});
    shell->RecalculateNormals();
    shell->RecalculateBounds();
    return shell;
}

}  // namespace Vellamir::Common
