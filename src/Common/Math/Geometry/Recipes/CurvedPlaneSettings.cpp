/*
 * Builds the ribbon from the recipe's curve, profiles and row and column counts, then sets its
 * matrix.
 */
#include "Common/Math/Geometry/Recipes/CurvedPlaneSettings.h"

namespace Vellamir::Common {

CurvedPlane CurvedPlaneSettings::BuildGeneric(const Engine::Matrix4& matrix) const {
    CurvedPlane plane(curve, profile, radiusProfile, nRow, nColumn);
    plane.SetTransformMatrix(matrix);
    return plane;
}

}  // namespace Vellamir::Common
