#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "Common/Math/Geometry/Checks.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common {

/// The arguments of a parametric function: a view, valid for the length of the call. Reading past its end throws.
class Parameters {
public:
    Parameters(std::span<const float> values) : values_(values) {}
    Parameters(std::initializer_list<float> values) : values_(values.begin(), values.size()) {}

    int Count() const { return static_cast<int>(values_.size()); }
    float operator[](int index) const { return values_[RequireWithin(index, 0, Count() - 1, "A parameter's index")]; }

private:
    std::span<const float> values_;
};

/// Maps ratios to a vector: a cross-section, a scale along a length, the normal of a curve.
class IParametricFunction {
public:
    virtual ~IParametricFunction() = default;

    virtual Engine::Vector3 GetValue(Parameters ts) const = 0;
    /// An equal function that later edits of this one do not reach.
    virtual std::shared_ptr<IParametricFunction> Clone() const = 0;
};

using FunctionPtr = std::shared_ptr<IParametricFunction>;

/// The base of a kind whose clone is a plain copy.
template <class Kind>
class CopyableFunction : public IParametricFunction {
public:
    FunctionPtr Clone() const final { return std::make_shared<Kind>(static_cast<const Kind&>(*this)); }

private:
    CopyableFunction() = default;
    friend Kind;
};

}  // namespace Vellamir::Common
