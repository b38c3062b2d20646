/*
 * Lays a gear out as two outlines, at y = -0.5 and 0.5, each after its centre point; that order
 * and the ring size must match the indices `Faces::Prism` gives.
 */
#include "Common/Math/Geometry/Meshes/Gear.h"

#include <utility>
#include <vector>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/Faces.h"
#include "Common/Math/Geometry/Sampling.h"

namespace Vellamir::Common {
namespace {

/// Two at the foot, then two at the tip.
constexpr int PointsPerTooth = 4;

}  // namespace

void Gear::BuildTrianglesInternal() {
    SetTriangles(Faces::Prism(RingSize()));
}

void Gear::BuildVerticesInternal() {
    const int ringSize = RingSize();
    std::vector<Engine::Vector3> vertices;
    for (const float y : {-0.5F, 0.5F}) {
        vertices.emplace_back(0, y, 0);
        for (int index = 0; index < ringSize; ++index) {
            // Points 0 and 1 of a tooth take the foot radius, 2 and 3 the tip: 0.4, 0.4, 0.5, 0.5
            // by default.
            const float radius = index % PointsPerTooth < 2 ? radius_ : radius_ + toothHeight_;
            vertices.push_back(Horizontal(radius * OnUnitCircle(RatioAround(index, ringSize)), y));
        }
    }
    SetLocalVertices(std::move(vertices));
}

// The constructor doesn't clamp, so both builds get their count checked here.
int Gear::RingSize() const {
    return PointsPerTooth * RequireAtLeast(nTooth_, 1, "The number of teeth");
}

}  // namespace Vellamir::Common
