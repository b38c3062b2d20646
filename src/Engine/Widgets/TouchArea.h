#pragma once

#include "Engine/Graphics/Graphic.h"

namespace Vellamir::Engine {

/// A graphic that draws nothing and takes the touches in its rectangle.
class TouchArea final : public Graphic {
public:
    TouchArea() { SetRaycastTarget(true); }

    void FillMesh(Mesh& /*mesh*/, const DrawArea& /*area*/) const override {}
};

}  // namespace Vellamir::Engine
