#pragma once

#include "Platform/Drawing/Backend.h"

namespace Vellamir::Platform {

/// Blends a triangle into those `rows` of `target` as a graphics card would: it covers the pixels whose centres it
/// holds, so that two triangles with a common edge neither overlap nor leave a gap. `texture` is at least 2 x 2.
void DrawTriangle(Bitmap& target, Rows rows, const Bitmap& texture, const Backend::Vertex& a, const Backend::Vertex& b,
                  const Backend::Vertex& c);

}  // namespace Vellamir::Platform
