#pragma once

namespace Vellamir::Engine {

/// Smooth noise of about 0 to 1, with one bump or so per unit. It is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace Vellamir::Engine
