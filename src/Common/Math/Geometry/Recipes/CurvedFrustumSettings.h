#pragma once

#include <optional>
#include <span>

#include "Common/Math/Geometry/Meshes/CurvedFrustum.h"
#include "Common/Math/Geometry/Recipes/MeshDefintionSettings.h"

namespace Vellamir::Common {

/// A recipe for a tube.
class CurvedFrustumSettings : public MeshDefintionSettings<CurvedFrustum> {
public:
    int nCircleDivision = 8;
    int lengthDivision = 30;
    /// In degrees.
    float startAngle = 0;
    float radius = 0.5F;
    ExtremityType bottomType = ExtremityType::None;
    ExtremityType topType = ExtremityType::None;
    CurvePtr lengthCurve;
    /// Scales the rings along the curve.
    FunctionPtr radiusProfile;
    /// When null, `NoiseProfile`; a mesh that uses that can only be built while the recipe lives.
    FunctionPtr profile;
    float noiseScale = 1;
    float seed = 0;
    /// As a ratio of the radius.
    float noiseStrength = 0;

    float Radius() const { return radius; }
    float StartAngle() const { return startAngle; }
    int NCircleDivision() const { return nCircleDivision; }
    int NLengthDivision() const { return lengthDivision; }
    ExtremityType BottomType() const { return bottomType; }
    ExtremityType TopType() const { return topType; }

    using MeshDefintionSettings::BuildGeneric;
    CurvedFrustum BuildGeneric(const Engine::Matrix4& matrix) const override;
    /// `startVertices` become the first ring, as they are, and decide the size of all rings.
    CurvedFrustum BuildFromStartVertices(const Engine::Matrix4& matrix,
                                         std::optional<std::span<const Engine::Vector3>> startVertices,
                                         const CurvePtr& overrideCurve = {}) const;
    /// A circle whose radius swells with noise.
    Engine::Vector3 NoiseProfile(Parameters ts) const;
};

}  // namespace Vellamir::Common
