#pragma once

#include "Platform/Drawing/Backend.h"

namespace Vellamir::Platform {

/// Blends a triangle into the pixels of `target` within `clip` as a graphics card would: it covers the pixels whose
/// centres it holds, so that two triangles with a common edge neither overlap nor leave a gap. Each pixel comes out as
/// it would without the clip. `texture` is at least 2 x 2.
void DrawTriangle(Bitmap& target, PixelRect clip, const Bitmap& texture, const Backend::Vertex& a,
                  const Backend::Vertex& b, const Backend::Vertex& c);

}  // namespace Vellamir::Platform
