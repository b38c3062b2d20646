#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/World/WorldRenderer.h"

namespace Vellamir::Engine {

/// Draws a picture in the xy plane of its object, centred on its origin.
class SpriteRenderer final : public WorldRenderer {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    Sprite sprite;
    /// How many pixels of the picture make one unit of the world.
    float pixelsPerUnit = DefaultPixelsPerUnit;

    void FillMesh(Mesh& mesh, const DrawArea& area) const override;

private:
    Bounds LocalBounds() const override;
};

}  // namespace Vellamir::Engine
