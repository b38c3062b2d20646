/*
 * Converts the lengths to whole units that fit a byte of `Picture`, then adds one quad, larger
 * than the picture on every side.
 */
#include "Engine/Graphics/Halo.h"

namespace Vellamir::Engine {

void Halo::Add(Mesh& mesh, PictureId picture, Vector2 size, const Quad& corners) const {
    if (size.x <= 0 || size.y <= 0) return;
    const float unit = std::max(size.x, size.y) * Picture::HaloUnit;
    const auto inUnits = [unit](float length) {
        return static_cast<std::uint8_t>(std::clamp(RoundToInt(length / unit), 0, 255));
    };
    const Picture halo{.id = picture, .silhouette = true, .spread = inUnits(spread), .blur = inUnits(blur)};
    // Taken from the rounded and clamped values, so that the quad matches the halo asked for.
    const float reach = static_cast<float>(halo.spread + halo.blur) * unit;
    // A reach of 10 on a width of 50 moves each side out by a fifth of the edge, whatever its
    // rotation.
    const Vector2 right = (corners[3] - corners[0]) * (reach / size.x);
    const Vector2 up = (corners[1] - corners[0]) * (reach / size.y);
    mesh.Use(halo, size + 2 * reach);
    mesh.AddQuad({corners[0] - right - up, corners[1] - right + up, corners[2] + right + up, corners[3] + right - up},
                 color);
}

}  // namespace Vellamir::Engine
