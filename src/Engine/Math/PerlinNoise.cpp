/*
 * Maps GLM's signed Perlin noise to a range around 0.5.
 */
#include "Engine/Math/PerlinNoise.h"

#include <glm/gtc/noise.hpp>

namespace Vellamir::Engine {

float PerlinNoise(float x, float y) {
    return 0.5F + 0.5F * glm::perlin(glm::vec2(x, y));
}

}  // namespace Vellamir::Engine
