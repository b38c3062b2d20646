#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layout.h"

namespace Vellamir::Engine {

enum class Fit { Width, Height, Both };

/// Gives its object the size that its label or its group prefers: `content.Add<ContentSizeFitter>(Fit::Height)`. The
/// object grows about its pivot. The child of a group needs none.
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    explicit ContentSizeFitter(Fit fit = Fit::Both) : fit_(fit) {}

    void ApplyLayout(Axis axis) override;

private:
    Fit fit_;
};

}  // namespace Vellamir::Engine
