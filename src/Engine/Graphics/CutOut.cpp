/*
 * Lays the hole over its target, on request or on every late frame while `fitOnLateFrame` is set.
 */
#include "Engine/Graphics/CutOut.h"

namespace Vellamir::Engine {

void CutOut::FitTo(const SceneObject& target) {
    SceneObject& hole = Owner();
    hole.SetPivot(target.Pivot());
    hole.SetSize(target.Size());
    hole.SetWorldPosition(target.WorldPosition());
    hole.SetWorldRotation(target.WorldRotation());
    const Vector2 inherited = hole.Parent() ? hole.Parent()->WorldScale() : Vector2(1);
    // Under a parent scaled by 0.5, a target scaled by 2 needs 4. A parent flattened to zero
    // leaves the scale unchanged.
    if (inherited.x != 0 && inherited.y != 0) hole.SetScale(target.WorldScale() / inherited);
}

void CutOut::OnLateFrame() {
    if (fitOnLateFrame && fitTarget) FitTo(*fitTarget);
}

}  // namespace Vellamir::Engine
