#pragma once

#include <algorithm>

#include "Common/Math/Geometry/Functions/IParametricFunction.h"
#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// A sphere of diameter 1 with its poles on the y axis, as columns of vertices that each run from the top down.
class Sphere final : public MeshDefinition {
public:
    /// Keeps the profile itself.
    explicit Sphere(int nHorizontalSubdivision = 10, int nVerticalSubdivision = 10,
                    int nHorizontalSubdivisionToSkip = 0, int nVerticalSubdivisionToSkip = 0, FunctionPtr profile = {});

    /// Columns and rows.
    int NHorizontalSubdivision() const { return nColumn_; }
    void SetNHorizontalSubdivision(int value) { Change(nColumn_, std::max(3, value), Stale::Both); }
    int NVerticalSubdivision() const { return nRow_; }
    void SetNVerticalSubdivision(int value) { Change(nRow_, std::max(3, value), Stale::Both); }
    /// The last columns, and the lowest rows, to leave out. The setters keep more than half of them.
    int NHorizontalDivisionToSkip() const { return nColumnToSkip_; }
    void SetNHorizontalDivisionToSkip(int value) { Change(nColumnToSkip_, BoundSkip(value, nColumn_), Stale::Both); }
    int NVerticalDivisionToSkip() const { return nRowToSkip_; }
    void SetNVerticalDivisionToSkip(int value) { Change(nRowToSkip_, BoundSkip(value, nRow_), Stale::Both); }
    /// By (ratio around, ratio down): the direction of a column in x and z, and a factor of the height in y.
    const FunctionPtr& Profile() const { return profile_; }
    void SetProfile(FunctionPtr value);

    static Engine::Vector3 DefaultProfile(Parameters ts);

private:
    static int BoundSkip(int value, int count);

    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
    /// The columns and the rows that are left after the skips.
    Engine::Vector2Int Kept() const;

    int nColumn_;
    int nRow_;
    int nColumnToSkip_;
    int nRowToSkip_;
    FunctionPtr profile_;
};

}  // namespace Vellamir::Common
