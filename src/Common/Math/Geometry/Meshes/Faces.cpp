/*
 * Produces index patterns for bands, prisms and wedges from the order of the vertices alone;
 * positions play no part. Prism and Wedge both take their discs and side from Sectors and differ
 * in how many sectors they ask for.
 */
#include "Common/Math/Geometry/Meshes/Faces.h"

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {
namespace {

/// The discs and the side of a prism, over its first `nSector` sectors.
std::vector<int> Sectors(int ringSize, int nSector) {
    const int topCenter = ringSize + 1;
    const auto bottom = [&](int index) { return 1 + index % ringSize; };
    // With a ring of 4, the bottom ring is 1 to 4, the top centre 5 and the top ring 6 to 9.
    const auto top = [&](int index) { return topCenter + bottom(index); };
    std::vector<int> triangles;
    for (int sector = 0; sector < nSector; ++sector) {
        AddTriangle(triangles, 0, bottom(sector), bottom(sector + 1));
        AddTriangle(triangles, top(sector + 1), top(sector), topCenter);
    }
    for (int sector = 0; sector < nSector; ++sector) {
        AddTriangle(triangles, top(sector), bottom(sector + 1), bottom(sector));
        AddTriangle(triangles, top(sector + 1), bottom(sector + 1), top(sector));
    }
    return triangles;
}

}  // namespace

void Faces::AddBand(std::vector<int>& triangles, int ring, int next, int ringSize, int nQuad) {
    for (int here = 0; here < nQuad; ++here) {
        const int beside = (here + 1) % ringSize;
        AddTriangle(triangles, ring + here, ring + beside, next + here);
        AddTriangle(triangles, next + here, ring + beside, next + beside);
    }
}

std::vector<int> Faces::Prism(int ringSize) {
    return Sectors(ringSize, ringSize);
}

std::vector<int> Faces::Wedge(int ringSize) {
    const int topCenter = ringSize + 1;
    // One sector fewer than vertices leaves the ring open. The four triangles below close the cut,
    // two on each side of it.
    std::vector<int> triangles = Sectors(ringSize, ringSize - 1);
    AddTriangle(triangles, topCenter, 1, 0);
    AddTriangle(triangles, topCenter + 1, 1, topCenter);
    AddTriangle(triangles, topCenter + ringSize, topCenter, 0);
    AddTriangle(triangles, 0, ringSize, topCenter + ringSize);
    return triangles;
}

}  // namespace Vellamir::Common
