#pragma once

#include "Common/Math/Geometry/Curves/ParametricCurve.h"
#include "Common/Math/Geometry/Functions/IParametricFunction.h"
#include "Engine/Json/JsonFwd.h"

namespace Vellamir::Common {

/// The stored form of curves and functions: an object with the name of the kind under "type", then its fields. A null
/// pointer is null, and a field that is absent keeps its default.
namespace ParametricJson {

/// Throw `NotSupportedError` for the kinds that code alone builds. A callback is not stored.
Engine::Json Write(const FunctionPtr& function);
Engine::Json Write(const CurvePtr& curve);

/// Throw `JsonError` for an unknown kind, or a value that does not fit its field.
FunctionPtr ReadFunction(const Engine::Json& json);
CurvePtr ReadCurve(const Engine::Json& json);

}  // namespace ParametricJson

}  // namespace Vellamir::Common
