#pragma once

#include "Engine/World/WorldRenderer.h"

namespace Vellamir::Engine {

/// Draws the mesh of its object's `MeshHolder`.
class MeshRenderer final : public WorldRenderer {
public:
    Material material;

    void FillMesh(Mesh& mesh, const DrawArea& area) const override;

private:
    Bounds LocalBounds() const override;
};

}  // namespace Vellamir::Engine
