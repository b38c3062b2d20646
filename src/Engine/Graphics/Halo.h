#pragma once

#include "Engine/Graphics/Mesh.h"

namespace Vellamir::Engine {

/// The silhouette of a picture, thickened by `spread` and then softened over `blur`: an outline, a shadow or a glow.
struct Halo {
    Color color;
    float spread = 0;
    float blur = 0;

    /// Adds it around a picture that is shown whole on `corners` and measures `size`.
    void Add(Mesh& mesh, PictureId picture, Vector2 size, const Quad& corners) const;
};

}  // namespace Vellamir::Engine
