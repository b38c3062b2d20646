#pragma once

#include <algorithm>
#include <utility>

#include "Common/Math/Geometry/Meshes/SweptMesh.h"

namespace Vellamir::Common {

/// A hollow tube along a curve. Its profile takes (ratio around, ratio along, inner radius, distance from the inner
/// wall), and is a circle by default.
class CurvedPipe final : public SweptMesh<MeshDefinition> {
public:
    explicit CurvedPipe(const CurvePtr& curve = {}, const FunctionPtr& profileCurve = {},
                        const FunctionPtr& scaleCurve = {}, float minorRadius = 0.3F, float majorRadius = 0.5F,
                        float startAngle = 0, int nCircleDivision = 12, int nLengthDivision = 24);

    /// In degrees; it turns the default profile alone.
    float StartAngle() const { return startAngle_; }
    void SetStartAngle(float value);
    int NCircleDivision() const { return nCircleDivision_; }
    void SetNCircleDivision(int value) { Change(nCircleDivision_, std::max(3, value), Stale::Both); }
    int NLengthDivision() const { return nLengthDivision_; }
    void SetNLengthDivision(int value) { Change(nLengthDivision_, std::max(2, value), Stale::Both); }
    float MinorRadius() const { return minorRadius_; }
    void SetMinorRadius(float value) { Change(minorRadius_, value, Stale::Vertices); }
    float MajorRadius() const { return majorRadius_; }
    void SetMajorRadius(float value) { Change(majorRadius_, value, Stale::Vertices); }
    const FunctionPtr& ProfileCurve() const { return Profile(); }
    void SetProfileCurve(FunctionPtr value) { SetProfile(std::move(value)); }

    Engine::Vector3 DefaultProfile(Parameters ts) const;

private:
    void BuildTrianglesInternal() override;
    void BuildVerticesInternal() override;
    void Validate() const;

    float startAngle_;
    int nCircleDivision_;
    int nLengthDivision_;
    float minorRadius_;
    float majorRadius_;
    /// The profile that the pipe made for itself, if it did.
    FunctionPtr ownProfile_;
};

}  // namespace Vellamir::Common
