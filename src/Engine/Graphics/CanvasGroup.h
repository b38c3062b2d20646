#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Fades its object and its subtree, and switches their input. Nested groups combine; a disabled one has no effect.
class CanvasGroup final : public Component {
public:
    /// Whether every group on the object and above it is interactable.
    static bool AllowsInteraction(const SceneObject& object);

    float Alpha() const { return alpha_; }
    /// Clamped to 0..1. An invisible group still takes touches.
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    /// When off, controls still catch touches but do not answer them.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// When off, touches pass through.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Vellamir::Engine
