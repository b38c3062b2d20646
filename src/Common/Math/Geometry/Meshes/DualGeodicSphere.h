#pragma once

#include "Common/Math/Geometry/Meshes/CompoundMesh.h"

namespace Vellamir::Common {

/// A corner of a cell, with its angle around the cell in degrees.
struct AngleVertex {
    float angle;
    Engine::Vector3 vertex;
};

/// A sphere of twelve pentagons and many hexagons: one cell for each point of a `GeodicSphere`. A cell's vertices are
/// its centre, then its corners. Empty triangles pad the indices to three for each vertex.
class DualGeodicSphere final : public CompoundMesh {
public:
    explicit DualGeodicSphere(int quality) { SetQuality(quality); }

    int Quality() const { return quality_; }
    void SetQuality(int value);
    /// Follows the quality. Setting it changes no cell.
    int NCell() const { return nCell_; }
    void SetNCell(int value) { nCell_ = value; }

    static int QualityToCellNumber(int quality);
    /// The nearest one. Throws for a negative count.
    static int CellNumberToQuality(int nCell);

private:
    MeshDefinition Assemble() override;

    int quality_ = -1;
    int nCell_ = 0;
};

}  // namespace Vellamir::Common
