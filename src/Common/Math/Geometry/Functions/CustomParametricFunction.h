#pragma once

#include <functional>
#include <memory>

#include "Common/Math/Geometry/Functions/IParametricFunction.h"
#include "Engine/Core/Lifetime.h"

namespace Vellamir::Common {

using ParametricFunctionDelegate = std::function<Engine::Vector3(Parameters ts)>;

/// Calls a callback, which its clones share. Without one it throws `MissingObjectError`.
class CustomParametricFunction final : public CopyableFunction<CustomParametricFunction> {
public:
    CustomParametricFunction() = default;
    /// Clones travel far, so the callback either owns all it uses, or comes with the life of the object that it calls.
    /// Once that has ended, it counts as missing.
    explicit CustomParametricFunction(ParametricFunctionDelegate custom, Engine::LifeToken callee = {});

    Engine::Vector3 GetValue(Parameters ts) const override;

private:
    std::shared_ptr<ParametricFunctionDelegate> customFunction_;
    Engine::LifeToken callee_;
};

}  // namespace Vellamir::Common
