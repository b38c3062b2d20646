#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "Common/Math/Geometry/Meshes/CompoundMesh.h"
#include "Common/Math/Geometry/Meshes/SweptMesh.h"
#include "Common/Math/Geometry/Meshes/VertexGrid.h"

namespace Vellamir::Common {

/// How a tube ends: open, with a fan around a centre vertex, or with a dome.
enum class ExtremityType { None, Flat, Round };

/// A tube whose rings follow a curve. Its profile takes (ratio around, ratio along); by default it is the ellipse that
/// the constructor's width, height and start angle describe.
class CurvedFrustum final : public SweptMesh<CompoundMesh> {
public:
    CurvedFrustum(const CurvePtr& curve, const FunctionPtr& profile, const FunctionPtr& scaleCurve, float width,
                  float height, float startAngle, int nCircleDivision, int nLengthDivision, ExtremityType bottomType,
                  ExtremityType topType, bool isClosed);

    /// These three size and turn the domes.
    float Width() const { return width_; }
    void SetWidth(float value) { Change(width_, value, Stale::Vertices); }
    float Height() const { return height_; }
    void SetHeight(float value) { Change(height_, value, Stale::Vertices); }
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float value) { Change(startAngle_, value, Stale::Vertices); }

    /// Vertices in a ring.
    int NCircleDivision() const { return nCircleDivision_; }
    void SetNCircleDivision(int value) { Change(nCircleDivision_, std::max(value, 3), Stale::Both); }
    /// Rings.
    int NLengthDivision() const { return nLengthDivision_; }
    void SetNLengthDivision(int value) { Change(nLengthDivision_, std::max(value, 2), Stale::Both); }
    /// A tube is built from whole rings only: above 0, the build throws.
    int NDivisionToSkip() const { return nDivisionToSkip_; }
    void SetNDivisionToSkip(int value) { Change(nDivisionToSkip_, std::max(value, 0), Stale::Both); }
    ExtremityType BottomType() const { return bottomType_; }
    void SetBottomType(ExtremityType value) { Change(bottomType_, value, Stale::Both); }
    ExtremityType TopType() const { return topType_; }
    void SetTopType(ExtremityType value) { Change(topType_, value, Stale::Both); }
    /// Whether the last vertex of a ring joins the first.
    bool IsClosed() const { return isClosed_; }
    void SetIsClosed(bool value) { Change(isClosed_, value, Stale::Triangles); }

    /// Where the rings are among the vertices: after the centre of a flat bottom.
    VertexGrid Rings() const;
    /// Rebuilds the tube and reads a patch of it, for another tube to start from. See `VertexGrid::ReadSquare`.
    std::vector<Engine::Vector3> GetCylinderStartVerticesPosAndDirection(Engine::Vector3& position,
                                                                         Engine::Vector3& direction, int radius,
                                                                         float lengthPercent, float circlePercent);

    /// The tube's profile at `t1`, as the profile of a `Sphere`.
    Engine::Vector3 ExtremityProfile(float t0, float t1) const;
    static Engine::Vector3 Swap(Engine::Vector3 v) { return {-v.x, 1, -v.y}; }

private:
    enum class End { Bottom, Top };

    MeshDefinition Assemble() override;
    std::vector<Engine::Vector3> TubeVertices() const;
    std::vector<int> TubeTriangles() const;
    MeshDefinition Dome(End end, std::span<const Engine::Vector3> tube) const;

    float width_;
    float height_;
    float startAngle_;
    int nCircleDivision_;
    int nLengthDivision_;
    int nDivisionToSkip_ = 0;
    ExtremityType bottomType_;
    ExtremityType topType_;
    bool isClosed_;
};

}  // namespace Vellamir::Common
