#pragma once

#include "Common/Math/Geometry/Functions/IParametricFunction.h"

namespace Vellamir::Common {

/// Blends from `start` at 0 to `end` at 1, and holds beyond.
class LinearParametricFunction final : public CopyableFunction<LinearParametricFunction> {
public:
    Engine::Vector3 start{};
    Engine::Vector3 end{1};

    LinearParametricFunction() = default;
    LinearParametricFunction(Engine::Vector3 from, Engine::Vector3 to) : start(from), end(to) {}

    Engine::Vector3 GetValue(Parameters ts) const override { return Engine::Lerp(start, end, ts[0]); }
};

}  // namespace Vellamir::Common
