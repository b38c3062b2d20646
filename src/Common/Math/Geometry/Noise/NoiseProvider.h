#pragma once

#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// A source of noise for procedural geometry.
class NoiseProvider {
public:
    virtual ~NoiseProvider() = default;

    virtual int Seed() const { return seed_; }
    virtual void SetSeed(int value) { seed_ = value; }

    virtual float GetNoise(float x, float y) const = 0;
    virtual float GetNoise(float x, float y, float z) const = 0;
    float GetNoise(Engine::Vector2 point) const { return GetNoise(point.x, point.y); }
    float GetNoise(Engine::Vector3 point) const { return GetNoise(point.x, point.y, point.z); }

    /// Warps space. By default, a point stays where it is.
    virtual Engine::Vector2 Perturb(Engine::Vector2 point) const { return point; }
    virtual Engine::Vector3 Perturb(Engine::Vector3 point) const { return point; }

private:
    int seed_ = 0;
};

}  // namespace Vellamir::Common
