#pragma once

#include "Common/Math/Geometry/Meshes/Plane.h"
#include "Common/Math/Geometry/Meshes/SweptMesh.h"

namespace Vellamir::Common {

/// A grid whose rows follow a curve. Its profile takes (column ratio, row ratio), and is a flat grid by default.
class CurvedPlane final : public SweptMesh<Plane> {
public:
    CurvedPlane(const CurvePtr& curve, const FunctionPtr& profile, const FunctionPtr& scaleCurve, int nRow,
                int nColumn);

    static Engine::Vector3 DefaultProfile(Parameters ts);

private:
    void BuildVerticesInternal() override;
};

}  // namespace Vellamir::Common
