#include "Common/Math/Geometry/Meshes/Icosahedron.h"

namespace Vellamir::Common {

void Icosahedron::BuildTrianglesInternal() {
    // clang-format off
    SetTriangles({ 1,  4,  0,    4,  9,  0,    4,  5,  9,    8,  5,  4,    1,  8,  4,
                   1, 10,  8,   10,  3,  8,    8,  3,  5,    3,  2,  5,    3,  7,  2,
                   3, 10,  7,   10,  6,  7,    6, 11,  7,    6,  0, 11,    6,  1,  0,
                  10,  1,  6,   11,  0,  9,    2, 11,  9,    5,  2,  9,   11,  2,  7});
    // clang-format on
}

void Icosahedron::BuildVerticesInternal() {
    // The corners of three golden rectangles, one in each plane.
    constexpr float a = 0.26286554F;
    constexpr float b = 0.4253254F;
    // clang-format off
    SetLocalVertices({{-a, 0, b}, { a, 0,  b}, {-a,  0, -b}, { a,  0, -b},
                      { 0, b, a}, { 0, b, -a}, { 0, -b,  a}, { 0, -b, -a},
                      { b, a, 0}, {-b, a,  0}, { b, -a,  0}, {-b, -a,  0}});
    // clang-format on
}

}  // namespace Vellamir::Common
