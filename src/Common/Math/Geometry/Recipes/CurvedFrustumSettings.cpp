/*
 * Builds a tube from the recipe's fields, with a noisy circle as the cross-section when no profile
 * is set. Both ways of building go through BuildFromStartVertices, which can also take another
 * curve and a ready-made first ring.
 */
#include "Common/Math/Geometry/Recipes/CurvedFrustumSettings.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"
#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Math/PerlinNoise.h"

namespace Vellamir::Common {

using Engine::Vector3;

CurvedFrustum CurvedFrustumSettings::BuildGeneric(const Engine::Matrix4& matrix) const {
    return BuildFromStartVertices(matrix, std::nullopt);
}

CurvedFrustum CurvedFrustumSettings::BuildFromStartVertices(const Engine::Matrix4& matrix,
                                                            std::optional<std::span<const Vector3>> startVertices,
                                                            const CurvePtr& overrideCurve) const {
    const CustomParametricFunction noise(std::bind_front(&CurvedFrustumSettings::NoiseProfile, this), Life());
    // The ring takes its size from the given vertices, so the copy below exactly fills the first
    // ring and nCircleDivision is ignored.
    const int ringSize = startVertices ? static_cast<int>(startVertices->size()) : nCircleDivision;
    // The noise function is a local, so the tube gets a clone of it; the clone still calls back
    // into this recipe.
    CurvedFrustum tube(overrideCurve ? overrideCurve : lengthCurve, profile ? profile : noise.Clone(), radiusProfile,
                       radius, radius, startAngle, ringSize, lengthDivision, bottomType, topType, true);
    tube.SetTransformMatrix(matrix);
    if (startVertices) {
        std::vector<Vector3> vertices = tube.Vertices();
        std::ranges::copy(*startVertices, vertices.begin() + tube.Rings().first);
        tube.SetVertices(std::move(vertices));
    }
    return tube;
}

Vector3 CurvedFrustumSettings::NoiseProfile(Parameters ts) const {
    const float noise = Engine::PerlinNoise(ts[0] * noiseScale + seed, ts[1] * noiseScale + 1 - seed);
    // Noise of 0.5 at a strength of 0.4 turns a radius of 0.5 into 0.6; a strength of 0 leaves a
    // plain circle.
    return {OnUnitCircle(ts[0], startAngle) * radius * (noise * noiseStrength + 1), 0};
}

}  // namespace Vellamir::Common
