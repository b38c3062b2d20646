/*
 * Assembles a capsule from a tube and two hemispheres, then merges the three into one mesh. The
 * same straight axis guides the tube and turns the hemispheres, which keeps their directions in
 * step.
 */
#include "Common/Math/Geometry/Meshes/Capsule.h"

#include <memory>

#include "Common/Math/Geometry/Curves/Linear.h"
#include "Common/Math/Geometry/Functions/LinearParametricFunction.h"
#include "Common/Math/Geometry/Meshes/CurvedFrustum.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Common/Math/Geometry/Meshes/Sphere.h"

namespace Vellamir::Common {

using Engine::Turn;
using Engine::Vector3;
namespace Axes = Engine::Axes;

MeshDefinition Capsule::Assemble() {
    const auto axis = std::make_shared<Linear>(startPosition_, endPosition_);
    // The tube has no extremities of its own, since the hemispheres close it.
    CurvedFrustum body(axis, nullptr, std::make_shared<LinearParametricFunction>(startScale_, endScale_), 0.5F, 0.5F, 0,
                       nCircleDivision_, nLengthDivision_, ExtremityType::None, ExtremityType::None, true);
    body.SetNDivisionToSkip(nDivisionToSkip_);

    const auto hemisphere = [&](Vector3 center, Engine::Quaternion facing, Vector3 scale) {
        Sphere cap(nCircleDivision_, 2 * nExtrimityDivision_ + 1, nDivisionToSkip_, nExtrimityDivision_);
        // The scale applies before the rotation, and the quarter turn about x exchanges y and z;
        // swapping them in the scale makes up for that.
        cap.SetTransformMatrix(Engine::Trs(center, facing * Turn(90, Axes::Right), {scale.x, scale.z, scale.y}));
        return cap;
    };
    // A half turn takes a rim with an odd number of points off those of the tube.
    const float endTurn = nCircleDivision_ % 2 == 0 ? 180 : 0;
    Sphere start = hemisphere(startPosition_, axis->GetInverseRotation(0) * Turn(180, -Axes::Forward), startScale_);
    // With 12 points, 30 degrees apart, a half turn shifts the rim by 6 whole points; with 5, 72
    // degrees apart, it would shift it by 2.5.
    Sphere end = hemisphere(endPosition_, axis->GetRotation(1) * Turn(endTurn, Axes::Forward), endScale_);
    return MeshTools::Merge({&body, &start, &end});
}

}  // namespace Vellamir::Common
