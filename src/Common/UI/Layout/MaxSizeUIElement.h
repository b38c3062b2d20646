#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layout.h"

namespace Vellamir::Common {

/// Caps the size of its object in every layout pass. Add it after any size fitter.
class MaxSizeUIElement final : public Engine::Component, public Engine::ILayoutController {
public:
    bool useMaxWidth = false;
    float maxWidth = 0;
    bool useMaxHeight = false;
    float maxHeight = 0;

    /// Applies the caps now, as after a change to them.
    void UpdateView();

    void ApplyLayout(Engine::Axis /*axis*/) override { UpdateView(); }
};

}  // namespace Vellamir::Common
