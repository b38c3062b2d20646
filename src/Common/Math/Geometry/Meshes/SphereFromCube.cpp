/*
 * Assembles the subdivided cube as its base class does, then rounds the merged mesh with
 * `MeshTools::Spherized`.
 */
#include "Common/Math/Geometry/Meshes/SphereFromCube.h"

#include "Common/Math/Geometry/Meshes/MeshTools.h"

namespace Vellamir::Common {

MeshDefinition SphereFromCube::Assemble() {
    MeshDefinition cube = SubdividedCube::Assemble();
    return MeshTools::Spherized(cube);
}

}  // namespace Vellamir::Common
