#pragma once

#include "Common/Math/Geometry/Functions/IParametricFunction.h"

namespace Vellamir::Common {

/// Spans a rectangle of the xz plane with its two parameters.
class GridParametricFunction final : public CopyableFunction<GridParametricFunction> {
public:
    float width = 5;
    float height = 5;

    GridParametricFunction() = default;
    GridParametricFunction(float xSize, float zSize) : width(xSize), height(zSize) {}

    Engine::Vector3 GetValue(Parameters ts) const override { return {width * ts[0], 0, height * ts[1]}; }
};

}  // namespace Vellamir::Common
