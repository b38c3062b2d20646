/*
 * Lists a cube's corners and triangles by hand. The indices are positions in the corner list, so
 * moving a corner there means renumbering the triangles.
 */
#include "Common/Math/Geometry/Meshes/Cube.h"

namespace Vellamir::Common {

void Cube::BuildTrianglesInternal() {
    // clang-format off
    SetTriangles({2, 1, 0,  0, 1, 3,  4, 5, 6,  7, 5, 4,  5, 7, 3,  3, 1, 5,
                  4, 6, 2,  2, 0, 4,  7, 4, 0,  0, 3, 7,  6, 5, 1,  1, 2, 6});
    // clang-format on
}

void Cube::BuildVerticesInternal() {
    constexpr float h = 0.5F;
    SetLocalVertices(
        {{-h, -h, -h}, {h, -h, h}, {h, -h, -h}, {-h, -h, h}, {-h, h, -h}, {h, h, h}, {h, h, -h}, {-h, h, h}});
}

}  // namespace Vellamir::Common
