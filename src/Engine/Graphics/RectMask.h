#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Confines the drawing and the touches of its object's descendants to the upright box around its rectangle.
class RectMask final : public Component {
public:
    /// Shrinks the box; negative margins leave room for shadows.
    Margins padding;
};

}  // namespace Vellamir::Engine
