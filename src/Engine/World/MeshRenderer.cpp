#include "Engine/World/MeshRenderer.h"

#include "Engine/World/MeshHolder.h"

namespace Vellamir::Engine {

void MeshRenderer::FillMesh(Mesh& mesh, const DrawArea& /*area*/) const {
    const auto* holder = Owner().Peek<MeshHolder>();
    if (holder && holder->mesh) Project(mesh, *holder->mesh, material);
}

}  // namespace Vellamir::Engine
