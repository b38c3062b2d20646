/*
 * Cuts the faces of an icosahedron before pushing the points outwards, so that the new ones reach
 * the sphere too.
 */
#include "Common/Math/Geometry/Meshes/GeodicSphere.h"

#include "Common/Math/Geometry/Meshes/Icosahedron.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"

namespace Vellamir::Common {

MeshDefinition GeodicSphere::Assemble() {
    Icosahedron icosahedron;
    MeshTools::Subdivide(icosahedron, quality_);
    return MeshTools::Spherized(icosahedron);
}

}  // namespace Vellamir::Common
