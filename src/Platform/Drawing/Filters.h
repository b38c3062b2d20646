#pragma once

#include "Engine/Math/Rect.h"
#include "Platform/Drawing/Bitmap.h"

namespace Vellamir::Platform::Filters {

/// The `area` of `source`, in pixels from its top left, averaged into `size`. Outside the source is transparent.
Bitmap Resample(const Bitmap& source, const Engine::Rect& area, Engine::Vector2Int size);
/// With a border of one pixel that repeats its edge, so that filtering in an atlas never reaches a neighbour.
Bitmap Padded(const Bitmap& source);

/// `factor` runs from 0 to 1.
void Desaturate(Bitmap& bitmap, float factor);
/// Leaves only its coverage, in white, thickened by `spread` and then softened over `blur` pixels.
void MakeSilhouette(Bitmap& bitmap, float spread, float blur);

}  // namespace Vellamir::Platform::Filters
