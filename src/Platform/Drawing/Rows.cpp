/*
 * Finds the band of pixel rows in which two draw lists may differ, by comparing their runs. Alike
 * runs are trimmed from the back, the others are compared by position, and the vertices of those
 * that differ, old and new, stretch the band.
 */
#include "Platform/Drawing/Rows.h"

#include <algorithm>

#include "Engine/Graphics/DrawList.h"

namespace Vellamir::Platform {
namespace {

using Engine::Mesh;

bool AreAlike(const Mesh& a, std::size_t runOfA, const Mesh& b, std::size_t runOfB) {
    const Mesh::Run& first = a.Runs()[runOfA];
    const Mesh::Run& second = b.Runs()[runOfB];
    // Indices count from the run's first vertex, so 4, 5, 6 from vertex 4 match 10, 11, 12 from
    // vertex 10.
    const auto isSameCorner = [&](int x, int y) { return x - first.firstVertex == y - second.firstVertex; };
    return first.picture == second.picture && first.pictureSize == second.pictureSize &&
           std::ranges::equal(a.VerticesOf(runOfA), b.VerticesOf(runOfB)) &&
           std::ranges::equal(a.IndicesOf(runOfA), b.IndicesOf(runOfB), isSameCorner);
}

}  // namespace

Rows Rows::ThatDiffer(const Engine::DrawList& before, const Engine::DrawList& after) {
    if (before.pixelSize != after.pixelSize) return {};

    const auto height = static_cast<float>(after.pixelSize.y);
    // The band starts inside out, so the first vertex included sets both ends.
    float top = height;
    float bottom = 0;
    const auto include = [&](const Mesh& mesh, std::size_t run) {
        for (const Engine::Vertex& vertex : mesh.VerticesOf(run)) {
            top = std::min(top, std::max(vertex.position.y, 0.0F));
            bottom = std::max(bottom, std::min(vertex.position.y, height));
        }
    };

    // Runs are paired from the back for as long as they are alike, and the rest from the front.
    std::size_t endBefore = before.mesh.Runs().size();
    std::size_t endAfter = after.mesh.Runs().size();
    // For A B C before and A X B C after, this trims C and B, and only X is left to differ.
    while (endBefore > 0 && endAfter > 0 && AreAlike(before.mesh, endBefore - 1, after.mesh, endAfter - 1)) {
        --endBefore;
        --endAfter;
    }
    for (std::size_t run = 0; run < std::max(endBefore, endAfter); ++run) {
        if (run < std::min(endBefore, endAfter) && AreAlike(before.mesh, run, after.mesh, run)) continue;
        if (run < endBefore) include(before.mesh, run);
        if (run < endAfter) include(after.mesh, run);
    }
    // Rounds outwards: 10.3 to 20.2 becomes rows 10 to 21. If nothing was included, both ends
    // equal the height and the band is empty.
    return {Engine::FloorToInt(top), Engine::CeilToInt(std::max(top, bottom))};
}

}  // namespace Vellamir::Platform
