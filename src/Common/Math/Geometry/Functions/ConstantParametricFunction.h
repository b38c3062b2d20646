/*
 * A function that gives the same vector for any parameters, up by default; it never reads them, so
 * even an empty list will do.
 */
#pragma once

#include "Common/Math/Geometry/Functions/IParametricFunction.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Common {

class ConstantParametricFunction final : public CopyableFunction<ConstantParametricFunction> {
public:
    Engine::Vector3 constant;

    explicit ConstantParametricFunction(Engine::Vector3 value = Engine::Axes::Up) : constant(value) {}

    Engine::Vector3 GetValue(Parameters /*ts*/) const override { return constant; }
};

}  // namespace Vellamir::Common
