#pragma once

#include <memory>

#include "Common/Math/Geometry/Noise/NoiseSettings.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// Noise as a pure function of its settings and a point. It runs from -1 to 1, but for cellular distances, which are
/// counted in cells from 0. An option that is none of its enumeration throws.
class NoiseGenerator {
public:
    NoiseSettings settings;

    NoiseGenerator() = default;
    NoiseGenerator(const NoiseGenerator&) = delete;
    NoiseGenerator& operator=(const NoiseGenerator&) = delete;

    /// What `NoiseLookup` reads; without one, it throws. Throws for a lookup that leads back to this generator.
    void SetCellularLookup(std::shared_ptr<const NoiseGenerator> lookup);

    float GetNoise(Engine::Vector2 point) const;
    float GetNoise(Engine::Vector3 point) const;
    /// The point, moved by a smooth random field.
    Engine::Vector2 Perturb(Engine::Vector2 point) const;
    Engine::Vector3 Perturb(Engine::Vector3 point) const;

private:
    std::shared_ptr<const NoiseGenerator> cellularLookup_;
};

}  // namespace Vellamir::Common
