/*
 * Draws a graphic's shadow as geometry added to the end of a mesh. If the graphic has a rounded
 * shape, `CastShape` builds a fading outline from it; otherwise `CastRun` works through the runs
 * of the graphic's own mesh. Both draw in place, and `Cast` then shifts what they added.
 */
#include "Engine/Graphics/Shadow.h"

#include "Engine/Graphics/Halo.h"

namespace Vellamir::Engine {
namespace {

void CastShape(Mesh& mesh, const RoundedRect& shape, const Halo& halo, float pixel) {
    constexpr std::array Strengths{1.0F, 0.93F, 0.76F, 0.5F, 0.24F, 0.07F, 0.0F};
    // The floor keeps the fade at least a pixel wide when there is no blur. With a spread of 0 and
    // a blur of 24 the contours lie at -24, -16, -8, 0, 8, 16 and 24, with half strength on the
    // edge itself.
    const float blur = std::max(halo.blur, pixel / 2);
    std::array<RoundedRect::Contour, Strengths.size()> contours;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const float ratio = static_cast<float>(i) / (contours.size() - 1);
        contours[i] = {halo.spread + Lerp(-blur, blur, ratio), halo.color.WithAlpha(halo.color.a * Strengths[i])};
    }
    // The faint rim hides coarse corners.
    shape.AddContours(mesh, contours, true, std::max(pixel, blur / 4));
}

void CastRun(Mesh& mesh, const Mesh& caster, std::size_t index, const Halo& halo) {
    const Mesh::Run& run = caster.Runs()[index];
    const auto vertices = caster.VerticesOf(index);
    if (run.picture.id != PictureId::None && vertices.size() == 4) {
        const Quad corners{vertices[0].position, vertices[1].position, vertices[2].position, vertices[3].position};
        halo.Add(mesh, run.picture.id, run.pictureSize, corners);
        return;
    }

    // Free-form triangles leave no room to grow into, so their shadow is sharp.
    mesh.Use({.id = run.picture.id, .silhouette = true}, run.pictureSize);
    // Must be taken before any vertex is added. If the run starts at vertex 8 and the mesh holds
    // 20, the shift is 12 and index 9 becomes 21.
    const int shift = static_cast<int>(mesh.Vertices().size()) - run.firstVertex;
    for (const Vertex& vertex : vertices) {
        mesh.AddVertex({vertex.position, vertex.uv, halo.color.WithAlpha(halo.color.a * vertex.color.a)});
    }
    const auto indices = caster.IndicesOf(index);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        mesh.AddTriangle(indices[i] + shift, indices[i + 1] + shift, indices[i + 2] + shift);
    }
}

}  // namespace

void Shadow::Cast(Mesh& mesh, const Graphic& graphic, const Mesh& caster, const DrawArea& area) const {
    const float size = std::max(size_, 0.0F);
    const float spread = size * Clamp01(spread_);
    const Halo halo{color_.WithAlpha(color_.a * graphic.Alpha()), spread, size - spread};
    if (halo.color.a <= 0) return;

    const std::size_t first = mesh.Vertices().size();
    if (const auto shape = graphic.Shape(area.rect)) {
        CastShape(mesh, *shape, halo, area.pixel);
    } else {
        for (std::size_t run = 0; run < caster.Runs().size(); ++run) {
            // Silhouette runs, such as those `Shine::Light` makes, cast no shadow.
            if (!caster.Runs()[run].picture.silhouette) CastRun(mesh, caster, run, halo);
        }
    }

    const float angle = glm::radians(offsetAngle_);
    // The sine is negated because y points up and the angle runs clockwise: 90 degrees at distance
    // 10 moves the shadow 10 down.
    const Vector2 offset = Vector2(std::cos(angle), -std::sin(angle)) * offsetDistance_;
    for (Vertex& vertex : mesh.Vertices().subspan(first)) vertex.position += offset;
}

}  // namespace Vellamir::Engine
