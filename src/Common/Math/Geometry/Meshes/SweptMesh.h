#pragma once

#include <memory>
#include <utility>

#include "Common/Math/Geometry/Curves/Linear.h"
#include "Common/Math/Geometry/Functions/ConstantParametricFunction.h"
#include "Common/Math/Geometry/Meshes/MeshDefinition.h"

namespace Vellamir::Common {

/// Makes `Base` a mesh that sweeps a profile along a curve. Constructors keep clones of the curve and the functions,
/// setters keep the objects themselves; after editing one of those, call `ForceVerticesUpdate`.
template <class Base>
class SweptMesh : public Base {
public:
    const CurvePtr& LengthCurve() const { return lengthCurve_; }
    void SetLengthCurve(CurvePtr value) { this->Change(lengthCurve_, std::move(value), Base::Stale::Vertices); }
    /// The cross-section; its z runs along the curve.
    const FunctionPtr& Profile() const { return profile_; }
    void SetProfile(FunctionPtr value) { this->Change(profile_, std::move(value), Base::Stale::Vertices); }
    /// Scales the cross-section along the curve.
    const FunctionPtr& ScaleCurve() const { return scaleCurve_; }
    void SetScaleCurve(FunctionPtr value) { this->Change(scaleCurve_, std::move(value), Base::Stale::Vertices); }

protected:
    /// With no curve it runs one unit along z; with no scale, at its own size.
    template <class... BaseArgs>
    SweptMesh(const CurvePtr& curve, const FunctionPtr& profile, const IParametricFunction& defaultProfile,
              const FunctionPtr& scale, BaseArgs... args)
        : Base(args...),
          lengthCurve_(curve ? curve->Clone() : std::make_shared<Linear>(Engine::Vector3{}, Engine::Axes::Forward)),
          profile_(profile ? profile->Clone() : defaultProfile.Clone()),
          scaleCurve_(scale ? scale->Clone() : std::make_shared<ConstantParametricFunction>(Engine::Vector3(1))) {}

    const ParametricCurve& Path() const { return Required(lengthCurve_, "The length curve"); }
    Engine::Vector3 ProfileAt(Parameters ts) const { return Required(profile_, "The profile").GetValue(ts); }
    Engine::Vector3 ScaleAt(float t) const { return Required(scaleCurve_, "The scale curve").GetValue({t}); }
    /// Takes points of the profile to their place at `t`, with the scale found at `scaleT`.
    Engine::Matrix4 SectionAt(float t, float scaleT) const {
        return Engine::Trs(Path().GetPoint(t), Path().GetRotation(t), ScaleAt(scaleT));
    }

private:
    CurvePtr lengthCurve_;
    FunctionPtr profile_;
    FunctionPtr scaleCurve_;
};

}  // namespace Vellamir::Common
