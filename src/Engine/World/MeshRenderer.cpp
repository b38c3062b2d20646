/*
 * Hands the mesh of the object's holder to Project, and draws nothing and has empty bounds when
 * there is none.
 */
#include "Engine/World/MeshRenderer.h"

#include "Engine/World/Mesh3D.h"
#include "Engine/World/MeshHolder.h"

namespace Vellamir::Engine {

void MeshRenderer::FillMesh(Mesh& mesh, const DrawArea& /*area*/) const {
    const auto* holder = Owner().Peek<MeshHolder>();
    if (holder && holder->mesh) Project(mesh, *holder->mesh, material);
}

Bounds MeshRenderer::LocalBounds() const {
    const auto* holder = Owner().Peek<MeshHolder>();
    // Measured from the vertices, since the mesh's own bounds may be out of date.
    return holder && holder->mesh ? Bounds::Around(holder->mesh->Vertices()) : Bounds{};
}

}  // namespace Vellamir::Engine
