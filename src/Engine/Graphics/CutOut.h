#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Punches its rectangle out of the graphic of its parent; a graphic on its own object is not drawn. Touches are not
/// affected: the parent's `Raycast` decides.
class CutOut final : public Component {
public:
    float cornerRadius = 0;
    Handle<SceneObject> fitTarget;
    /// Keeps fitting `fitTarget` as it moves.
    bool fitOnLateFrame = false;

    /// Takes the place, size, rotation and scale of `target` in the world.
    void FitTo(const SceneObject& target);

private:
    void OnLateFrame() override;
};

}  // namespace Vellamir::Engine
