#pragma once

#include "Engine/Math/Color.h"

namespace Vellamir::Common {

/// Anything whose colour can be animated.
class IColorView {
public:
    virtual ~IColorView() = default;

    virtual Engine::Color Color() const = 0;
    virtual void SetColor(Engine::Color color) = 0;
};

}  // namespace Vellamir::Common
