/*
 * Wraps a callback as a parametric function, checking before each call that it may still be made.
 */
#include "Common/Math/Geometry/Functions/CustomParametricFunction.h"

#include <utility>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

CustomParametricFunction::CustomParametricFunction(ParametricFunctionDelegate custom, Engine::LifeToken callee)
    : customFunction_(custom ? std::make_shared<ParametricFunctionDelegate>(std::move(custom)) : nullptr),
      callee_(std::move(callee)) {}

Engine::Vector3 CustomParametricFunction::GetValue(Parameters ts) const {
    if (!callee_.IsAlive()) throw Engine::MissingObjectError("A custom function has outlived the object it calls");
    return Required(customFunction_, "The callback of a custom function")(ts);
}

}  // namespace Vellamir::Common
