#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A cone or a cylinder around the y axis, on a base of diameter 1 at y = -0.5.
class Frustum final : public MeshDefinition {
public:
    explicit Frustum(int nCircleDivision = 12, float startAngle = 0, int nDivisionToSkip = 0,
                     Engine::Vector3 summitScale = {})
        : nCircleDivision_(nCircleDivision),
          startAngle_(startAngle),
          summitScale_(summitScale),
          nDivisionToSkip_(nDivisionToSkip) {}

    int NCircleDivision() const { return nCircleDivision_; }
    void SetNCircleDivision(int value) { Change(nCircleDivision_, std::max(3, value), Stale::Both); }
    /// In degrees.
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float value) { Change(startAngle_, value, Stale::Vertices); }
    /// Scales the top disc about the origin: 1 gives a cylinder, 0 a cone with its apex there.
    Engine::Vector3 SummitScale() const { return summitScale_; }
    void SetSummitScale(Engine::Vector3 value) { Change(summitScale_, value, Stale::Vertices); }
    /// Ring points to leave out. Fewer than half are cut off flat; more leave a wedge.
    int NDivisionToSkip() const { return nDivisionToSkip_; }
    void SetNDivisionToSkip(int value) { Change(nDivisionToSkip_, std::max(0, value), Stale::Both); }

private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;

    int nCircleDivision_;
    float startAngle_;
    Engine::Vector3 summitScale_;
    int nDivisionToSkip_;
};

}  // namespace Vellamir::Common
