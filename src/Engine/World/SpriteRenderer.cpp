/*
 * Builds a flat quad from the picture's pixel size and projects it like any other mesh, visible
 * from both sides.
 */
#include "Engine/World/SpriteRenderer.h"

#include "Engine/World/Mesh3D.h"

namespace Vellamir::Engine {

void SpriteRenderer::FillMesh(Mesh& mesh, const DrawArea& /*area*/) const {
    const auto info = sprite.Resolve();
    // The negated test also turns away a NaN.
    if (!info || !(pixelsPerUnit > 0)) return;

    const Vector3 half = LocalBounds().max;
    Mesh3D quad;
    quad.SetVertices({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    quad.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});

    mesh.Use({info->id}, info->size);
    Project(mesh, quad, {.doubleSided = true});
}

Bounds SpriteRenderer::LocalBounds() const {
    const auto info = sprite.Resolve();
    if (!info || !(pixelsPerUnit > 0)) return {};
    // A picture of 200 by 100 pixels at 100 per unit reaches 1 and 0.5 from the origin.
    const Vector3 half(info->size / (2 * pixelsPerUnit), 0);
    return {-half, half};
}

}  // namespace Vellamir::Engine
