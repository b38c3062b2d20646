#pragma once

#include "Common/Math/Geometry/Meshes/CurvedPlane.h"
#include "Common/Math/Geometry/Recipes/MeshDefintionSettings.h"

namespace Vellamir::Common {

/// A recipe for a ribbon.
class CurvedPlaneSettings : public MeshDefintionSettings<CurvedPlane> {
public:
    int nRow = 8;
    int nColumn = 30;
    /// For those who place the ribbon; the mesh does not use it.
    float radius = 0.5F;
    CurvePtr curve;
    /// Scales the profile along the curve.
    FunctionPtr radiusProfile;
    FunctionPtr profile;

    const CurvePtr& Curve() const { return curve; }
    float Radius() const { return radius; }
    int NRow() const { return nRow; }
    int NColumn() const { return nColumn; }

    using MeshDefintionSettings::BuildGeneric;
    CurvedPlane BuildGeneric(const Engine::Matrix4& matrix) const override;
};

}  // namespace Vellamir::Common
